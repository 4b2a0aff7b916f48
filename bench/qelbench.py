"""What the desktop benchmarks share: a private X session, the program under it, counters of a
process from /proc, helpers that load or churn the machine, and least / median / spread figures.

bench/ui-cost and bench/footprint import it (their own folder is on Python's path)."""

import collections
import fcntl
import itertools
import json
import math
import mmap
import os
import random
import resource
import shutil
import signal
import socket
import statistics
import struct
import subprocess
import sys
import tempfile
import termios
import threading
import time

PAGES = ["overview", "cpu", "gpu", "mem", "disk", "net", "energy"]
TICK = os.sysconf("SC_CLK_TCK")
TOOLS = ("Xvfb", "dbus-daemon", "openbox", "trayer", "xdotool", "wmctrl", "top", "sleep")
KERNEL_STACK_KIB = 16  # a thread's stack in the kernel, on x86-64 and arm64
GNOME_MONITOR = "gnome-system-monitor"
FIRST_DISPLAY = 100  # the benches' X servers take numbers from here on, clear of the ones handed out by hand


class Failure(Exception):
    pass


def fail(message):
    raise Failure(message)


def run_main(name, main):
    """Runs a benchmark's main, turning a Failure into its message and exit code 1."""
    try:
        main()
    except Failure as failure:
        sys.exit(f"{name}: {failure}")


def need_tools(program, extra=()):
    if not os.access(program, os.X_OK):
        fail(f"no program at {program}; build the qel target in a Release build (build/rel)")
    for tool in TOOLS + tuple(extra):
        if not shutil.which(tool):
            fail(f"{tool} is missing; run scripts/setup")


def in_private_pids(script, flag_set):
    """With flag_set, runs this script again in a pid namespace of its own (root only), so new
    processes of other programs on the machine don't count; returns when already inside."""
    if not flag_set or os.environ.get("QEL_BENCH_PRIVATE_PIDS") == "1":
        return
    if os.geteuid() != 0:
        fail("--private-pids needs root")
    os.environ["QEL_BENCH_PRIVATE_PIDS"] = "1"
    os.execvp("unshare", ["unshare", "--pid", "--fork", "--mount-proc", sys.executable, os.path.abspath(script)]
              + sys.argv[1:])


class Proc:
    """Counters of one process from /proc; `child`, where the bench started it, tells whether it
    still runs even once its number went to another process."""

    def __init__(self, pid, child=None):
        self.pid = pid
        self.child = child
        self.threads_run = {}  # thread id → nanoseconds it ran, as last read
        self.commands_ran = 0.0  # seconds, as last read

    def cpu_seconds(self):
        """CPU time of every thread, in seconds: the scheduler's nanoseconds per thread, with a
        thread that ended counted up to its last reading (read often, see poll_cpu); and that of
        the commands it ran (lsof, dpkg-query), which the kernel adds once they ended and were
        waited for."""
        self.poll_cpu()
        return sum(self.threads_run.values()) / 1e9 + self.commands_seconds()

    def commands_seconds(self):
        try:
            with open(f"/proc/{self.pid}/stat") as f:
                fields = f.read().rpartition(")")[2].split()
            # Past the name the state is the first field, the children's user and system times
            # the 14th and 15th.
            self.commands_ran = (int(fields[13]) + int(fields[14])) / os.sysconf("SC_CLK_TCK")
        except (OSError, ValueError, IndexError):
            pass  # ended: its last reading stands
        return self.commands_ran

    def poll_cpu(self):
        try:
            tids = os.listdir(f"/proc/{self.pid}/task")
        except OSError:
            return
        for tid in tids:
            try:
                with open(f"/proc/{self.pid}/task/{tid}/schedstat") as f:
                    self.threads_run[tid] = int(f.read().split()[0])
            except (OSError, ValueError, IndexError):
                pass  # ended meanwhile: its last reading stands

    def wakeups(self):
        """How often the main thread went to sleep, so woke again. Being put off the processor
        for another program (a nonvoluntary switch) is no wake-up and depends on the machine's
        load, so it is not counted."""
        return self.switches()[0]

    def switches(self):
        """The main thread's (voluntary, nonvoluntary) context switches so far."""
        found = {}
        with open(f"/proc/{self.pid}/task/{self.pid}/status") as f:
            for line in f:
                key, _, value = line.partition(":")
                if key in ("voluntary_ctxt_switches", "nonvoluntary_ctxt_switches"):
                    found[key] = int(value)
        return found.get("voluntary_ctxt_switches", 0), found.get("nonvoluntary_ctxt_switches", 0)

    def status(self, key):
        with open(f"/proc/{self.pid}/status") as f:
            for line in f:
                if line.startswith(key + ":"):
                    return int(line.split()[1])
        return 0

    def rss_mib(self):
        return self.status("VmRSS") / 1024

    def threads(self):
        return self.status("Threads")

    def running(self):
        """Whether the process is still there: one that ended, waited for or not, is not."""
        if self.child is not None:
            return self.child.poll() is None
        try:
            with open(f"/proc/{self.pid}/stat") as f:
                return f.read().rpartition(")")[2].split()[0] not in ("Z", "X")
        except (OSError, IndexError):
            return False

    def descriptors(self):
        """How many files of each kind (see file_kind) the process holds open."""
        kinds = collections.Counter()
        try:
            names = os.listdir(f"/proc/{self.pid}/fd")
        except OSError:
            return kinds
        for name in names:
            try:
                kinds[file_kind(os.readlink(f"/proc/{self.pid}/fd/{name}"))] += 1
            except OSError:
                pass  # closed meanwhile
        return kinds

    def kernel_mib(self, files_kib):
        """The kernel's own memory held for the process, which RSS and PSS leave out: its page
        tables, a kernel stack for each of its threads, and what its open files pin."""
        return (self.status("VmPTE") + self.threads() * KERNEL_STACK_KIB + files_kib) / 1024

    def smaps(self):
        """The kernel's sums over the process's mappings, in KiB; empty when it doesn't say."""
        found = {}
        try:
            with open(f"/proc/{self.pid}/smaps_rollup") as f:
                for line in f:
                    key, _, value = line.partition(":")
                    if value.strip().endswith("kB"):
                        found[key] = int(value.split()[0])
        except (OSError, ValueError):
            pass
        return found

    def memory(self, costs):
        """{rss, pss, uss, kernel, files, descriptors}, in MiB but the last, or None when the process
        isn't running: one that ended reads as nothing, which is no figure. USS is the private
        memory, what ending the process would free: PSS also counts a share of the libraries other
        programs map, which flatters a program whose libraries (Qt) others use too."""
        if not self.running():
            return None
        rollup, descriptors = self.smaps(), self.descriptors()
        files = costs.files_kib(descriptors)
        figures = {"rss": self.rss_mib(), "pss": rollup.get("Pss", 0) / 1024,
                   "uss": (rollup.get("Private_Clean", 0) + rollup.get("Private_Dirty", 0)) / 1024,
                   "kernel": self.kernel_mib(files), "files": files / 1024, "descriptors": sum(descriptors.values())}
        return figures if self.running() else None


def file_kind(target):
    """The kind of an open file, by where its descriptor links: a text file of the kernel's (proc
    or sys: a kept one holds the buffer of its last read), a pipe, a socket, an anonymous inode
    (eventfd, epoll, inotify, timerfd), or any other file."""
    for prefix, kind in (("/proc/", "proc"), ("/sys/", "sys"), ("pipe:", "pipe"), ("socket:", "socket"),
                         ("anon_inode:", "anon")):
        if target.startswith(prefix):
            return kind
    return "file"


def charged_kernel_memory():
    """(read, words): a function giving the kernel memory charged to the bench's control group in
    bytes, and what it reads. cgroup v2's memory.stat (its kernel figure, else slab and socket
    buffers), else v1's kernel memory with its TCP buffers, else the machine's slab, which every
    other program moves too."""
    def summed(file, keys, unit=1):
        def read():
            found = {}
            with open(file) as f:
                for line in f:
                    key, _, value = line.replace(":", " ").partition(" ")
                    found[key] = int(value.split()[0])
            return unit * sum(found.get(key, 0) for key in keys)
        return read

    def numbers(*files):
        def read():
            total = 0
            for file in files:
                with open(file) as f:
                    total += int(f.read().split()[0])
            return total
        return read

    try:
        with open("/proc/self/cgroup") as f:
            groups = [line.rstrip("\n").split(":", 2) for line in f]
    except OSError:
        groups = []
    for _, controllers, path in groups:
        if path == "/":
            continue  # the root's count is the machine's
        for root in ("/sys/fs/cgroup", "/sys/fs/cgroup/unified") if not controllers else ():
            stat = root + path + "/memory.stat"
            if os.path.exists(stat):
                with open(stat) as f:
                    keys = ["kernel"] if any(line.startswith("kernel ") for line in f) else ["slab", "sock"]
                return summed(stat, keys), f"{' and '.join(keys)} of the bench's control group"
        base = "/sys/fs/cgroup/memory" + path
        if "memory" in controllers.split(",") and os.path.exists(base + "/memory.kmem.usage_in_bytes"):
            files = [base + "/memory.kmem.usage_in_bytes", base + "/memory.kmem.tcp.usage_in_bytes"]
            return (numbers(*(file for file in files if os.path.exists(file))),
                    "the kernel memory of the bench's control group")
    return summed("/proc/meminfo", ["Slab"], 1024), "the machine's slab (others' changes count too)"


class KernelCosts:
    """What one open file of each kind pins in the kernel, in KiB, as this machine's kernel charges
    it: COUNT files of the kind are opened (and a kernel's text file read once, as a kept one is)
    in the bench itself before anything else runs, and what closing them frees is read from
    charged_kernel_memory; the median of TRIES. Others charged to the same count move it by some
    hundreds of KiB a second, so each try holds what the files hold against the count read both
    before they were opened and after they were closed, which takes out a steady drift."""

    COUNT = 2000
    TRIES = 5

    def __init__(self):
        self.read, self.source = charged_kernel_memory()
        soft, hard = resource.getrlimit(resource.RLIMIT_NOFILE)
        if soft < 2 * self.COUNT + 64:
            resource.setrlimit(resource.RLIMIT_NOFILE, (min(hard, 2 * self.COUNT + 64), hard))
        self.kib, self.tries = {}, {}
        for kind, opener in self._openers().items():
            self.tries[kind] = Spread(self._try(opener) for _ in range(self.TRIES))
            self.kib[kind] = max(0.0, self.tries[kind].median)

    def files_kib(self, descriptors):
        return sum(self.kib.get(kind, self.kib["file"]) * n for kind, n in descriptors.items())

    def describe(self):
        return (", ".join(f"{kind} {kib:.2f}" for kind, kib in self.kib.items())
                + f" KiB a file, the median of {self.TRIES} tries (from {self.source}; the tries' least to most: "
                + ", ".join(f"{kind} {t.least:.2f} to {t.most:.2f}" for kind, t in self.tries.items()) + ")")

    @staticmethod
    def _openers():
        """For each kind, what opens one more file (or a pair) of it: its descriptors."""
        def kept(path):
            def opener():
                fd = os.open(path, os.O_RDONLY | os.O_CLOEXEC)
                os.pread(fd, 4096, 0)
                return [fd]
            return opener

        def pair():
            return [s.detach() for s in socket.socketpair()]

        openers = {"proc": kept("/proc/self/stat"), "pipe": lambda: list(os.pipe()), "socket": pair,
                   "anon": lambda: [os.eventfd(0)], "file": kept(os.path.abspath(__file__))}
        if os.path.exists("/sys/devices/system/cpu/online"):
            openers["sys"] = kept("/sys/devices/system/cpu/online")
        return openers

    def _try(self, opener):
        """KiB that closing COUNT files from `opener` frees, a file."""
        fds, before = [], self._settled()
        try:
            while len(fds) < self.COUNT:
                fds += opener()
            with_them = self._settled()
        finally:
            for fd in fds:
                os.close(fd)
        return (with_them - (before + self._settled()) / 2) / 1024 / len(fds)

    def _settled(self):
        time.sleep(0.3)  # closed files are freed a moment later
        return self.read()


class Session:
    """Xvfb, a window manager, an XEmbed tray, a session bus and private folders; all ended on close."""

    def __init__(self):
        self.dir = tempfile.mkdtemp(prefix="qel-bench-")
        self.children = []
        env = dict(os.environ)
        for name in ("XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_RUNTIME_DIR", "HOME"):
            path = os.path.join(self.dir, name.lower())
            os.makedirs(path, mode=0o700)
            env[name] = path
        for name in ("DBUS_SESSION_BUS_ADDRESS", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "SESSION_MANAGER"):
            env.pop(name, None)
        self.env = env

        env["DISPLAY"] = self.new_display()

        bus = self.spawn(["dbus-daemon", "--session", "--nofork", "--print-address=1",
                          f"--address=unix:path={self.dir}/bus"], stdout=subprocess.PIPE)
        env["DBUS_SESSION_BUS_ADDRESS"] = bus.stdout.readline().decode().strip()
        self.spawn(["openbox", "--sm-disable"])
        # A tray across the top right, so that closing the window leaves Qel in it as on a desktop
        # with a tray; without one the window would only minimise.
        self.spawn(["trayer", "--edge", "top", "--align", "right", "--widthtype", "pixel", "--width", "48",
                    "--height", "24", "--SetDockType", "false", "--SetPartialStrut", "false", "--expand", "false"])
        time.sleep(1)

    def new_display(self):
        """A display of its own under Xvfb, as ":N": the first free number from FIRST_DISPLAY on.
        Left to search by itself, Xvfb would take the lowest free number, which may be one that
        another X server on the machine is about to be started on by number; a number taken
        meanwhile is skipped."""
        for number in range(FIRST_DISPLAY, FIRST_DISPLAY + 100):
            if os.path.exists(f"/tmp/.X{number}-lock") or os.path.exists(f"/tmp/.X11-unix/X{number}"):
                continue
            read, write = os.pipe()
            # With a number as well, -displayfd only says when the server is ready for clients.
            server = self.spawn(["Xvfb", f":{number}", "-displayfd", str(write), "-screen", "0", "1600x1000x24",
                                 "-nolisten", "tcp", "-noreset"], pass_fds=(write,))
            os.close(write)
            with os.fdopen(read) as f:
                display = f.readline().strip()
            if display:
                return ":" + display
            server.wait()  # it found the number taken
        fail("Xvfb did not start")

    def spawn(self, argv, **kw):
        kw.setdefault("stdout", subprocess.DEVNULL)
        kw.setdefault("stderr", subprocess.DEVNULL)
        kw.setdefault("env", self.env)
        child = subprocess.Popen(argv, **kw)
        self.children.append(child)
        return child

    def run(self, *argv):
        return subprocess.run(argv, env=self.env, capture_output=True, text=True).stdout.strip()

    def close(self):
        for child in reversed(self.children):
            if child.poll() is None:
                child.terminate()
                try:
                    child.wait(5)
                except subprocess.TimeoutExpired:
                    child.kill()
                    child.wait()
        shutil.rmtree(self.dir, ignore_errors=True)


class Qel:
    """The program under a session, its window and its tray icon, driven as a user would."""

    def __init__(self, session, program, style="ring"):
        self.session = session
        self.program = program
        self.count_file = os.path.join(session.dir, "paints")
        self.process = None
        self.start(style)

    def start(self, style):
        """A fresh qel showing `style` in the tray, and its window."""
        self.stop()
        config = os.path.join(self.session.env["XDG_CONFIG_HOME"], "Qel")
        os.makedirs(config, exist_ok=True)
        with open(os.path.join(config, "defaults.json"), "w") as f:
            json.dump({"qel.menuIconStyle": style}, f)
        for name in (self.count_file, self.count_file + ".tabs", self.count_file + ".list"):
            if os.path.exists(name):
                os.remove(name)
        env = dict(self.session.env, QEL_PAINT_COUNT_FILE=self.count_file)
        self.process = self.session.spawn([self.program], env=env)
        self.started = time.monotonic()
        self.proc = Proc(self.process.pid, self.process)
        self.window = self.find_window()

    def wait_past_first_minute(self):
        """Waits out the program's first minute: at its end it asks the package manager once which
        packages the running apps came from (a tenth of a second of CPU), work it does not do at
        rest."""
        time.sleep(max(0.0, self.started + 65 - time.monotonic()))

    def stop(self):
        if self.process is not None and self.process.poll() is None:
            self.process.terminate()
            self.process.wait(10)

    def geometry(self, window):
        shell = self.session.run("xdotool", "getwindowgeometry", "--shell", window)
        return {k: int(v) for k, _, v in (line.partition("=") for line in shell.splitlines()) if v.lstrip("-").isdigit()}

    def main_windows(self):
        """Qel's shown windows wider than a tray icon."""
        found = self.session.run("xdotool", "search", "--onlyvisible", "--pid", str(self.process.pid)).split()
        return [w for w in found if self.geometry(w).get("WIDTH", 0) > 200]

    def find_window(self):
        deadline = time.monotonic() + 30
        while time.monotonic() < deadline:
            if self.process.poll() is not None:
                fail(f"qel ended with {self.process.returncode}")
            found = self.main_windows()
            if found:
                return found[-1]
            time.sleep(0.3)
        fail("the main window did not appear")

    def painted(self):
        """(paints so far, page shown) from the root view's count file."""
        try:
            with open(self.count_file) as f:
                count, page = f.read().split()
                return int(count), page
        except (OSError, ValueError):
            return 0, ""

    def click(self, x, y):
        # Onto it first, then a moment later the click, as a hand would: a press that arrives with
        # the pointer's first move can land before the window knows the pointer is over the tab.
        self.session.run("xdotool", "mousemove", "--window", self.window, str(x), str(y))
        time.sleep(0.3)
        self.session.run("xdotool", "click", "1")
        time.sleep(0.2)
        # Away again, to the window's lower left corner, so no hover state stays on what was clicked.
        height = self.geometry(self.window).get("HEIGHT", 400)
        self.session.run("xdotool", "mousemove", "--window", self.window, "2", str(height - 2))

    def places(self, suffix):
        """The centre of each place the program tells in the file of that name, one line
        "<name> <x> <y> <width> <height>" each, in its window's coordinates; {} while it tells none."""
        found = {}
        try:
            with open(self.count_file + suffix) as f:
                for line in f:
                    name, x, y, w, h = line.split()
                    found[name] = (int(x) + int(w) // 2, int(y) + int(h) // 2)
        except (OSError, ValueError):
            return {}
        return found

    def find_tabs(self):
        """The centre of each page's tab in the window, as the program tells it now (tabs widen
        once the first sample gives them numbers)."""
        deadline = time.monotonic() + 10
        while True:
            tabs = self.places(".tabs")
            if all(p in tabs for p in PAGES) or time.monotonic() > deadline:
                break
            time.sleep(0.3)
        if missing := [p for p in PAGES if p not in tabs]:
            fail(f"qel told no place for the tab of {', '.join(missing)}")
        return tabs

    def rest_pointer(self, on_list):
        """Leaves the pointer at rest over the process list's middle, where the program says the
        list is (the count file's name with ".list" added), or off the window, as a user who turned
        to something else leaves it."""
        if not on_list:
            self.session.run("xdotool", "mousemove", *map(str, self.off_window()))
            return
        deadline = time.monotonic() + 10
        while "processes" not in (found := self.places(".list")):
            if time.monotonic() > deadline:
                fail("qel told no place for its process list (it is on the overview)")
            time.sleep(0.3)
        self.session.run("xdotool", "mousemove", "--window", self.window, *map(str, found["processes"]))

    def off_window(self):
        """A point of the screen clear of the window and of the tray across the top right."""
        g = self.geometry(self.window)
        width, height = (int(v) for v in self.session.run("xdotool", "getdisplaygeometry").split())
        for x, y in ((2, height - 2), (width - 2, height - 2), (2, 2)):
            if not (g.get("X", 0) <= x < g.get("X", 0) + g.get("WIDTH", 0)
                    and g.get("Y", 0) <= y < g.get("Y", 0) + g.get("HEIGHT", 0)):
                return x, y
        fail("the window covers every corner of the screen")

    def show_page(self, page):
        """Clicks the page's tab and waits until the root view paints that page; tries once more
        should the bar have moved between reading the places and the click."""
        for _ in range(2):
            self.click(*self.find_tabs()[page])
            deadline = time.monotonic() + 2
            while time.monotonic() < deadline:
                if self.painted()[1] == page:
                    return
                time.sleep(0.1)
        fail(f"clicking the {page} tab showed {self.painted()[1] or 'nothing'}")

    def tray_icon(self):
        """Where Qel's icon sits on the screen: its small window that the tray took in."""
        deadline = time.monotonic() + 10
        while time.monotonic() < deadline:
            # Every window: a search by name skips the ones the tray has taken in.
            for window in self.session.run("xdotool", "search", "--class", "").split():
                if self.session.run("xdotool", "getwindowname", window) != "Qel":
                    continue
                g = self.geometry(window)
                if 8 <= g.get("WIDTH", 0) <= 64 and g.get("X", 0) > 0:
                    return g["X"] + g["WIDTH"] // 2, g["Y"] + g["HEIGHT"] // 2
            time.sleep(0.3)
        fail("the icon did not dock in the tray")

    def panel_shown(self):
        return bool(self.session.run("xdotool", "search", "--onlyvisible", "--name", "^Qel panel$"))

    def minimise_window(self):
        self.session.run("xdotool", "windowminimize", self.window)
        self.wait_gone("the window did not minimise")

    def restore_window(self):
        self.session.run("xdotool", "windowactivate", "--sync", self.window)
        self.window = self.find_window()

    def close_window(self):
        self.session.run("wmctrl", "-i", "-c", self.window)
        self.wait_gone("the window did not close")

    def show_window(self):
        """The window back after a close, as a second start asks the running one."""
        subprocess.run([self.program], env=self.session.env, capture_output=True, timeout=30)
        self.window = self.find_window()

    def wait_gone(self, message):
        deadline = time.monotonic() + 5
        while self.main_windows():
            if time.monotonic() > deadline:
                fail(message)
            time.sleep(0.2)

    def open_panel(self):
        x, y = self.tray_icon()
        self.session.run("xdotool", "mousemove", str(x), str(y), "click", "1")
        deadline = time.monotonic() + 3
        while not self.panel_shown():
            if time.monotonic() > deadline:
                fail("a click on the tray icon did not open the panel")
            time.sleep(0.1)


class Peers:
    """The monitors people use today, beside Qel in the same session: top in batch mode, htop and
    btop each on a terminal of its own, what they draw read and thrown away, each refreshing once a
    second; and GNOME System Monitor showing its Resources tab as it comes (its graphs moving ten
    times a second), on a display of its own so that neither window covers the other. Each runs
    where it is installed. `procs` maps each name to its counters; `shown` names the one whose
    window is shown, which a shown page of Qel is held against. One that ended is not started
    again: its figures are missing from then on, and ended() says so."""

    def __init__(self, session):
        self.procs = {}
        self.children = {}
        self.shown = None
        self._terminals = []
        self._add("top", session.spawn(["top", "-b", "-d", "1"]))
        if shutil.which("htop"):
            self._add("htop", self._on_terminal(session, ["htop", "-d", "10"], session.env))
        if shutil.which("btop"):
            config = os.path.join(session.dir, "btop-config")
            os.makedirs(os.path.join(config, "btop"))
            with open(os.path.join(config, "btop", "btop.conf"), "w") as f:
                f.write("update_ms = 1000\n")
            self._add("btop", self._on_terminal(session, ["btop", "--utf-force"],
                                                dict(session.env, XDG_CONFIG_HOME=config)))
        if shutil.which(GNOME_MONITOR):
            env = dict(session.env, DISPLAY=session.new_display(), GDK_BACKEND="x11", NO_AT_BRIDGE="1")
            self._add(GNOME_MONITOR, session.spawn([GNOME_MONITOR, "--show-resources-tab"], env=env))
            self.shown = GNOME_MONITOR
            time.sleep(3)  # its window up and its graphs running

    def _add(self, name, child):
        self.children[name] = child
        self.procs[name] = Proc(child.pid, child)

    def ended(self):
        """Each monitor that ended, with how: "gnome-system-monitor ended with 1"."""
        return [f"{name} ended with {child.returncode}" for name, child in self.children.items()
                if child.poll() is not None]

    def _on_terminal(self, session, argv, env):
        main, side = os.openpty()
        fcntl.ioctl(side, termios.TIOCSWINSZ, struct.pack("HHHH", 50, 160, 0, 0))
        child = session.spawn(argv, env=dict(env, TERM="xterm-256color", LANG="C.UTF-8"), stdin=side, stdout=side,
                              stderr=side, start_new_session=True)
        os.close(side)
        threading.Thread(target=self._drain, args=(main,), daemon=True).start()
        self._terminals.append(main)
        return child

    @staticmethod
    def _drain(fd):
        try:
            while os.read(fd, 65536):
                pass
        except OSError:
            pass  # its far end closed


def reap_group(pgid):
    """Waits for the processes of group `pgid` that were orphaned to this script. In a pid
    namespace of its own the script is the namespace's init, so a helper's children outlive it
    as this script's: left unreaped they stay zombies, which every reader of /proc (Qel and top
    alike) pays for in every later row and run. Outside a namespace they are init's, and this
    returns at once."""
    while True:
        try:
            os.waitpid(-pgid, 0)
        except ChildProcessError:
            return


class _Forked:
    """A helper process of the benchmark's own, ended on stop()."""

    def __init__(self, body):
        self.pid = os.fork()
        if self.pid == 0:
            signal.signal(signal.SIGTERM, signal.SIG_DFL)
            try:
                body()
            finally:
                os._exit(0)

    def stop(self):
        os.kill(self.pid, signal.SIGTERM)
        os.waitpid(self.pid, 0)


class LoadChanger(_Forked):
    """Changes the machine's CPU load every second: one busy process for a random part of it."""

    def __init__(self):
        super().__init__(self._body)

    @staticmethod
    def _body():
        rng = random.Random(16)
        while True:
            start = time.monotonic()
            busy = rng.uniform(0.1, 0.9)
            while time.monotonic() - start < busy:
                pass
            time.sleep(max(0.0, 1 - (time.monotonic() - start)))


class Churn(_Forked):
    """Starts `per_second` processes a second, each running `sleep lifetime`, from a process of
    its own; started() tells how many it has started so far (it falls behind on a loaded machine)."""

    def __init__(self, per_second, lifetime=1.0):
        self.per_second = per_second
        self.lifetime = lifetime
        self._count = mmap.mmap(-1, 8)
        super().__init__(self._body)

    def _body(self):
        os.setpgid(0, 0)  # its processes share its group, so the last ones can be reaped by it
        sleep = shutil.which("sleep")
        argv = ["sleep", f"{self.lifetime:g}"]
        start = time.monotonic()
        for n in itertools.count(1):
            os.posix_spawn(sleep, argv, os.environ)
            self._count[:8] = struct.pack("q", n)
            while True:
                try:
                    if os.waitpid(-1, os.WNOHANG)[0] == 0:
                        break
                except ChildProcessError:
                    break
            time.sleep(max(0.0, start + n / self.per_second - time.monotonic()))

    def started(self):
        return struct.unpack("q", self._count[:8])[0]

    def stop(self):
        super().stop()
        reap_group(self.pid)


class Burners:
    """N processes that keep a core busy each, at the lowest priority: every CPU figure Qel shows
    stays near full and moves a little each second, as under a build, while the machine's own
    work (and Qel) still goes first."""

    def __init__(self, count):
        self.spinners = [_Forked(self._body) for _ in range(count)]

    @staticmethod
    def _body():
        os.nice(19)
        while True:
            pass

    def stop(self):
        for spinner in self.spinners:
            spinner.stop()


class Sleepers:
    """N processes that sleep until the session ends, in a process group of their own."""

    def __init__(self, count):
        script = f"i=0; while [ $i -lt {count} ]; do sleep 1000000 & i=$((i+1)); done; wait"
        self.group = subprocess.Popen(["sh", "-c", script], start_new_session=True)
        time.sleep(1 + count / 1000)

    def stop(self):
        os.killpg(self.group.pid, signal.SIGKILL)
        self.group.wait()
        reap_group(self.group.pid)


class Spread:
    """Least, median and greatest of a figure measured several times."""

    def __init__(self, values):
        values = list(values)
        self.least, self.median, self.most = min(values), statistics.median(values), max(values)
        self.count = len(values)

    @classmethod
    def of(cls, values):
        """The spread of the figures that were taken, a missing one being None; None without any."""
        values = [v for v in values if v is not None]
        return cls(values) if values else None

    @property
    def spread(self):
        return self.most - self.least

    def __format__(self, form):
        if self.count == 1:
            return format(self.least, form)
        return f"{self.least:{form}} / {self.median:{form}}"


def judge(figure, budget, unit, within=None):
    """The verdict on a figure against its budget: over it even at its least, it is over; else,
    measured more than once, a spread wider than the budget can't tell; else the median decides.
    `within` words the budget ("≤1.5 %")."""
    within = within or f"≤{budget:g}{unit}"
    if figure.least > budget:
        return f"OVER ({within})"
    if figure.count > 1 and figure.spread > budget:
        return f"can't tell: spread {figure.spread:.3g}{unit} > budget ({within})"
    return f"{'ok' if figure.median <= budget else 'OVER'} ({within})"


def against(ours, theirs, name, more="dearer", times="slices"):
    """Qel's figures against a peer's taken over the same times (slices of time, or readings):
    no higher, or higher, only where every one says so, and over five at least (five agree by
    chance one time in 32); otherwise it can't tell, as on a machine too noisy to compare them.
    A time the peer wasn't running (its figure None) is said and not compared. `more` words a
    higher figure, `times` the times compared."""
    pairs = [(a, b) for a, b in zip(ours, theirs) if a is not None and b is not None]
    missing = min(len(ours), len(theirs)) - len(pairs)
    gone = f"; {name} not running in {missing} more, not compared" if missing else ""
    within = sum(1 for a, b in pairs if a <= b)
    if len(pairs) < 5:
        return f"can't tell: {len(pairs)} {times} are too few{gone}"
    if within == len(pairs):
        return f"ok: no {more} than {name} in each of {len(pairs)} {times}{gone}"
    if within == 0:
        return f"OVER: {more} than {name} in each of {len(pairs)} {times}{gone}"
    return f"can't tell: no {more} than {name} in {within} of {len(pairs)} {times}{gone}"


FEWEST = 5  # figures a verdict needs: five agree by chance one time in 32


def median_range(values):
    """(low, median, high): the median of figures taken apart from each other (turns, rounds) and
    the range it lies in with 95 % confidence. Of n independent figures the median lies between
    the ranks n/2 -/+ 0.98 sqrt(n) whatever their distribution; with few figures, between their
    least and greatest."""
    ordered = sorted(values)
    n = len(ordered)
    wing = 0.98 * math.sqrt(n) / max(n - 1, 1)

    def at(share):
        return ordered[int(min(max(share, 0.0), 1.0) * (n - 1) + 0.5)]

    return at(0.5 - wing), statistics.median(ordered), at(0.5 + wing)


def cost_against(ours, theirs, name, level=False, times="turns"):
    """Qel's cost against a peer's taken over the same times (a new process's CPU, turn by turn),
    by the median of their ratios time by time and the range it is known to lie in (median_range):
    no dearer where that range lies at or below 1, dearer where it lies above. With `level`, level
    with the peer within its noise is no dearer too: a range reaching no higher than the peer's own
    median may lie over its median. A time without the peer's figure (None: it wasn't running) is
    left out; a peer whose cost came out at or below zero at some time gives no ratio, as noise.
    (word, why): the word "ok", "OVER" or "can't tell"."""
    pairs = [(a, b) for a, b in zip(ours, theirs) if a is not None and b is not None]
    if len(pairs) < FEWEST:
        return "can't tell", f"{len(pairs)} {times} beside {name} are too few"
    if below := sum(1 for _, b in pairs if b <= 0):
        return "can't tell", f"{name}'s cost came out at or below zero in {below} of {len(pairs)} {times}: noise"
    low, median, high = median_range([a / b for a, b in pairs])
    said = f"median ratio {median:.2f}, known between {low:.2f} and {high:.2f} over {len(pairs)} {times}"
    allowed = 1.0
    if level:
        _, theirs_median, theirs_high = median_range([b for _, b in pairs])
        allowed = theirs_high / theirs_median
        said += f"; {name}'s own median may lie up to {allowed:.2f}x its median"
    if high <= 1:
        return "ok", f"no dearer than {name} ({said})"
    if high <= allowed:
        return "ok", f"level with {name} within its noise ({said})"
    if low > allowed:
        return "OVER", f"dearer than {name} ({said})"
    return "can't tell", f"against {name} ({said})"


def worst(words):
    """The verdict of several: over where any is, else can't tell where any can't, else ok."""
    for word in ("OVER", "can't tell"):
        if word in words:
            return word
    return "ok" if words else "can't tell"


def print_table(head, lines):
    lines = [tuple(head)] + [tuple(line) for line in lines]
    widths = [max(len(line[i]) for line in lines) for i in range(len(head))]
    for n, line in enumerate(lines):
        print("| " + " | ".join(cell.ljust(w) for cell, w in zip(line, widths)) + " |")
        if n == 0:
            print("|" + "|".join("-" * (w + 2) for w in widths) + "|")


def wait_polling(seconds, procs):
    """Sleeps `seconds`, reading the processes' thread times every second meanwhile so that a
    thread ending in between still counts."""
    end = time.monotonic() + seconds
    while (left := end - time.monotonic()) > 0:
        time.sleep(min(1.0, left))
        for proc in procs:
            proc.poll_cpu()
