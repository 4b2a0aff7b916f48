#include <gtest/gtest.h>

#include <sys/stat.h>

#include "Qel/Platform/Desktop/DpkgQuery.hpp"
#include "tests/support/TempDir.hpp"

using namespace qel;
using namespace qel::test;

TEST(DpkgQuery, searchNamesThePackageOfExactlyThatFile) {
  const std::string fixtures = QEL_FIXTURES "/dpkg/";
  struct Case {
    std::string output, file;
    std::optional<std::string> package;
  };
  const std::vector<Case> cases{
      {"dpkg: /usr/bin/dpkg-query\n", "/usr/bin/dpkg-query", "dpkg"},
      {readFile(fixtures + "search-diverted.txt"), "/bin/sh", "dash"},
      {readFile(fixtures + "search-shared.txt"), "/usr/lib/libreoffice/program/soffice.bin", "libreoffice-common"},
      {"firefox-esr: /usr/lib/firefox-esr/firefox-esr", "/usr/lib/firefox-esr/firefox-esr", "firefox-esr"},
      {"gimp: /usr/bin/gimp-2.10\n", "/usr/bin/gimp", std::nullopt},  // another file
      {"dpkg-query: no path found matching pattern /opt/x\n", "/opt/x", std::nullopt},
      {"Bad Name: /x\n", "/x", std::nullopt},
      {"", "/x", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(parseDpkgSearch(c.output, c.file), c.package) << c.output;
}

TEST(DpkgQuery, versionIsPlainVersionTextOnly) {
  const std::vector<std::pair<std::string, std::string>> cases{
      {"1:115.9.1esr-1~deb12u1", "1:115.9.1esr-1~deb12u1"},
      {"2.10.34-1+deb12u2\n", "2.10.34-1+deb12u2"},
      {"", ""},
      {"1.0 2.0", ""},
      {"1.0\x1b[31m", ""},
      {std::string(200, '1'), ""},
  };
  for (const auto& [output, version] : cases) EXPECT_EQ(parseDpkgVersion(output), version) << output;
}

// A dpkg-query that knows one package, listed under /bin the way packages from before the /usr
// merge are, and writes down every call; `version` is what it says of the package.
std::string fakeDpkgQuery(const TempDir& dir, const std::string& version = "'3.1-2'") {
  const auto tool = dir.write("dpkg-query",
                              "#!/bin/sh\n"
                              "echo \"$@\" >> \"$(dirname \"$0\")/calls\"\n"
                              "if [ \"$1\" = -W ]; then [ \"$4\" = editor ] && printf " + version + "; exit; fi\n"
                              "shift; status=0\n"
                              "for file; do\n"
                              "  if [ \"$file\" = /bin/editor ]; then echo 'editor: /bin/editor'\n"
                              "  else echo \"dpkg-query: no path found matching pattern $file\" >&2; status=1; fi\n"
                              "done\n"
                              "exit $status\n");
  chmod(tool.c_str(), 0755);
  return tool;
}

TEST(DpkgQuery, searchesEveryFileInOneRunThenAsksEachVersion) {
  TempDir dir;
  PackageVersions versions(fakeDpkgQuery(dir));
  const std::map<std::string, std::string> expected{
      {"/usr/bin/editor", "3.1-2"}, {"/opt/editor/editor", ""}, {"/usr/lib/editor/editor", ""}};
  // A pattern is never asked about.
  EXPECT_EQ(versions.versionsOf({"/usr/bin/editor", "/opt/editor/editor", "/usr/lib/editor/editor", "/usr/bin/ed*"}),
            expected);
  EXPECT_EQ(readFile(dir / "calls"),
            "-S /usr/bin/editor /opt/editor/editor /usr/lib/editor/editor\n"
            "-S /bin/editor /lib/editor/editor\n"
            "-W -f ${Version} editor\n");
  // The owners are known now, that of no package too: only the version is asked again.
  std::filesystem::remove(dir / "calls");
  EXPECT_EQ(versions.versionsOf({"/usr/bin/editor", "/opt/editor/editor", "/usr/lib/editor/editor"}), expected);
  EXPECT_EQ(readFile(dir / "calls"), "-W -f ${Version} editor\n");
}

TEST(DpkgQuery, searchesAgainWhereNoAnswerCameOrThePackageWentAway) {
  TempDir dir;
  // dpkg-query could not be run: no answer, so nothing is taken as known.
  PackageVersions versions((dir / "dpkg-query").string());
  const std::map<std::string, std::string> none{{"/usr/bin/editor", ""}};
  EXPECT_EQ(versions.versionsOf({"/usr/bin/editor"}), none);
  fakeDpkgQuery(dir);
  EXPECT_EQ(versions.versionsOf({"/usr/bin/editor"}).at("/usr/bin/editor"), "3.1-2");
  // The package removed since: its file is searched for again on the next ask.
  fakeDpkgQuery(dir, "'' ; exit 1");
  std::filesystem::remove(dir / "calls");
  EXPECT_EQ(versions.versionsOf({"/usr/bin/editor"}), none);
  EXPECT_EQ(versions.versionsOf({"/usr/bin/editor"}), none);
  EXPECT_EQ(readFile(dir / "calls"),
            "-W -f ${Version} editor\n-S /usr/bin/editor\n-S /bin/editor\n-W -f ${Version} editor\n");
}
