"""What the desktop benches conclude from figures taken beside other monitors."""
import importlib.machinery
import importlib.util
import pathlib
import sys
import types
import unittest

BENCH = pathlib.Path(__file__).resolve().parents[2] / "bench"
sys.path.insert(0, str(BENCH))
import qelbench  # noqa: E402


def script(name):
    """One of the bench scripts as a module, without running it."""
    loader = importlib.machinery.SourceFileLoader(name.replace("-", "_"), str(BENCH / name))
    module = importlib.util.module_from_spec(importlib.util.spec_from_loader(loader.name, loader))
    loader.exec_module(module)
    return module


footprint = script("footprint")
ui_cost = script("ui-cost")


class NewProcessCost(unittest.TestCase):
    def test_dearer_than_top_in_every_turn_is_over_whatever_a_fixed_figure_would_say(self):
        ours = [13.3, 14.0, 15.6, 16.1, 15.0, 14.5]
        top = [6.8, 8.0, 9.1, 9.5, 9.0, 8.5]
        self.assertEqual(qelbench.cost_against(ours, top, "top", level=True)[0], "OVER")
        self.assertEqual(qelbench.cost_against(ours, top, "top")[0], "OVER")

    def test_level_with_top_within_its_noise_is_ok_only_where_that_is_allowed(self):
        top = [8.0, 10.0, 9.0, 12.0, 10.0, 14.0]
        ours = [t * 1.1 for t in top]
        word, why = qelbench.cost_against(ours, top, "top", level=True)
        self.assertEqual(word, "ok")
        self.assertIn("level with top", why)
        self.assertEqual(qelbench.cost_against(ours, top, "top")[0], "OVER")

    def test_cheaper_in_every_turn_is_ok_and_turns_either_way_cant_tell(self):
        btop = [30.0, 28.0, 33.0, 27.0, 31.0]
        self.assertEqual(qelbench.cost_against([10.0, 12.0, 9.0, 11.0, 13.0], btop, "btop")[0], "ok")
        self.assertEqual(qelbench.cost_against([20.0, 35.0, 25.0, 40.0, 22.0], btop, "btop")[0], "can't tell")

    def test_noise_missing_turns_and_too_few_turns_cant_tell(self):
        word, why = qelbench.cost_against([5.0] * 6, [6.0, 7.0, -1.0, 6.0, 8.0, 7.0], "top")
        self.assertEqual(word, "can't tell")
        self.assertIn("below zero", why)
        # A turn the monitor wasn't running in is left out, not read as a cost of nothing.
        word, why = qelbench.cost_against([5.0] * 6, [9.0, None, 9.0, None, 9.0, 9.0], "btop")
        self.assertEqual(word, "can't tell")
        self.assertIn("4 turns", why)
        self.assertEqual(qelbench.cost_against([5.0] * 7, [9.0, None] + [9.0] * 5, "btop")[0], "ok")

    def test_the_median_range_narrows_only_with_enough_figures(self):
        self.assertEqual(qelbench.median_range([3, 1, 2, 5, 4]), (1, 3, 5))
        low, median, high = qelbench.median_range(range(100))
        self.assertEqual(median, 49.5)
        self.assertTrue(35 <= low < 45 and 55 < high <= 65, (low, high))


class AgainstAMonitorThatEnded(unittest.TestCase):
    def test_readings_without_the_monitor_are_said_and_not_compared(self):
        ours = [40.0] * 10
        theirs = [45.0] * 6 + [None] * 4
        said = qelbench.against(ours, theirs, "gnome-system-monitor", "larger", "readings")
        self.assertTrue(said.startswith("ok: no larger than gnome-system-monitor in each of 6 readings"), said)
        self.assertIn("not running in 4 more", said)
        said = qelbench.against(ours, [None] * 10, "gnome-system-monitor", "larger", "readings")
        self.assertTrue(said.startswith("can't tell: 0 readings"), said)

    def test_a_spread_leaves_out_what_was_not_taken(self):
        self.assertIsNone(qelbench.Spread.of([None, None]))
        spread = qelbench.Spread.of([3.0, None, 1.0])
        self.assertEqual((spread.least, spread.most, spread.count), (1.0, 3.0, 2))


class FootprintVerdicts(unittest.TestCase):
    @staticmethod
    def minute(n, ours, theirs):
        """A minute of six readings: Qel's RSS and PSS `ours`, the shown monitor's `theirs` (None: not running)."""
        peer = {f"{key}_readings": [theirs] * 6 for key in footprint.MEMORY}
        peer.update({key: qelbench.Spread.of([theirs]) for key in footprint.MEMORY})
        return {"minute": n, "threads": 16, "peers": {"gnome-system-monitor": peer},
                **{f"{key}_readings": [ours] * 6 for key in footprint.MEMORY},
                **{key: qelbench.Spread([ours]) for key in footprint.MEMORY}}

    def verdicts(self, minutes):
        args = types.SimpleNamespace(minutes=len(minutes))
        monitors = types.SimpleNamespace(shown="gnome-system-monitor")
        return {figure: verdict for figure, _, verdict in footprint.verdicts(args, monitors, "list", minutes)}

    def test_a_monitor_that_left_is_not_read_as_nothing(self):
        minutes = [self.minute(n, 30.0, 40.0 if n < 7 else None) for n in range(1, 11)]
        said = self.verdicts(minutes)
        pss = said["PSS against gnome-system-monitor, minute 5 → 10, pointer list"]
        self.assertTrue(pss.startswith("ok: no larger than gnome-system-monitor in each of 12 readings"), pss)
        self.assertIn("not running in 24 more", pss)
        # Larger than the monitor while it ran is over, whatever its absence would have read as.
        minutes = [self.minute(n, 50.0, 40.0 if n < 7 else None) for n in range(1, 11)]
        self.assertTrue(self.verdicts(minutes)["USS against gnome-system-monitor, minute 5 → 10, pointer list"]
                        .startswith("OVER"))

    def test_growth_with_the_pointer_resting_is_judged_as_away(self):
        minutes = [self.minute(n, 40.0 + 3.1 * n, 40.0) for n in range(1, 11)]
        self.assertTrue(self.verdicts(minutes)["RSS, minute 5 → 10, pointer list"].startswith("OVER"))
        minutes = [self.minute(n, 40.0, 40.0) for n in range(1, 11)]
        self.assertTrue(self.verdicts(minutes)["RSS, minute 5 → 10, pointer list"].startswith("ok"))


class UiCostNewProcess(unittest.TestCase):
    def test_held_against_top_and_btop_not_a_fixed_figure(self):
        row = {"per_new": {"cpu": [13.3, 14.0, 15.6, 16.1, 15.0, 14.5], "top_cpu": [6.8, 8.0, 9.1, 9.5, 9.0, 8.5],
                           "btop_cpu": [30.0, 28.0, 33.0, 27.0, 31.0, 29.0]}, "state": "churn"}
        said = {name: word for name, word, _ in ui_cost.per_new_verdicts(row)}
        self.assertEqual(said, {"top": "OVER", "btop": "ok"})
        self.assertIn("OVER", ui_cost.verdict(row, busy=False))

    def test_a_monitor_not_installed_is_not_compared(self):
        row = {"per_new": {"cpu": [10.0] * 6, "top_cpu": [12.0] * 6}, "state": "churn"}
        said = ui_cost.per_new_verdicts(row)
        self.assertEqual([(name, word) for name, word, _ in said], [("top", "ok"), ("btop", "-")])
        self.assertIn(": ok (", ui_cost.verdict(row, busy=False))


class KernelMemory(unittest.TestCase):
    def test_open_files_are_told_apart_by_where_they_link(self):
        kinds = [qelbench.file_kind(t) for t in ("/proc/412/stat", "/sys/class/hwmon/hwmon0/temp1_input",
                                                 "pipe:[1234]", "socket:[99]", "anon_inode:[eventfd]",
                                                 "/dev/null", "/home/u/.config/Qel/history.db")]
        self.assertEqual(kinds, ["proc", "sys", "pipe", "socket", "anon", "file", "file"])

    def test_open_files_cost_what_their_kind_was_measured_at(self):
        costs = object.__new__(qelbench.KernelCosts)
        costs.kib = {"proc": 4.5, "pipe": 1.2, "file": 0.2}
        self.assertAlmostEqual(costs.files_kib({"proc": 2000, "pipe": 4, "socket": 5}), 9000 + 4.8 + 1.0)

    def test_worst_of_several_verdicts(self):
        self.assertEqual(qelbench.worst(["ok", "can't tell", "ok"]), "can't tell")
        self.assertEqual(qelbench.worst(["can't tell", "OVER"]), "OVER")
        self.assertEqual(qelbench.worst([]), "can't tell")


if __name__ == "__main__":
    unittest.main()
