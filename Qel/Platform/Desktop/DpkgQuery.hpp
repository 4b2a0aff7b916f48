#pragma once
// Which Debian package installed a file, and that package's version, from dpkg-query.
#include <cstddef>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace qel {

// The first package that `dpkg-query -S <file>` names for exactly `file`; absent when none does.
std::optional<std::string> parseDpkgSearch(std::string_view output, std::string_view file);
// The version printed by `dpkg-query -W -f '${Version}'`; empty when it is not a version.
std::string parseDpkgVersion(std::string_view output);

// The versions of the packages that installed executables, asked of dpkg-query. Which package
// owns a file takes a search through every package's file list (a tenth of a second of CPU a
// run), so all files are searched in one run, and each only once; the version, a look-up of one
// package, is asked each time, as packages are updated while their programs run. Runs commands:
// never use it on the main thread.
class PackageVersions {
 public:
  explicit PackageVersions(std::string dpkgQuery = "/usr/bin/dpkg-query") : dpkgQuery_(std::move(dpkgQuery)) {}
  // The version of the package that installed each of `files`, "" where no package did or the
  // package manager can't tell.
  std::map<std::string, std::string> versionsOf(const std::vector<std::string>& files);

 private:
  // Learns the owners of `files` in one search, each searched for without its first `drop`
  // characters; false, and none learnt, when dpkg-query could not answer.
  bool search(const std::vector<std::string>& files, std::size_t drop = 0);
  // None when dpkg-query knows no such package.
  std::optional<std::string> version(const std::string& package);

  std::string dpkgQuery_;
  std::map<std::string, std::optional<std::string>> owners_;  // by file, as dpkg-query answered
};

// What asks for the versions of the packages behind executables: `PackageVersions::versionsOf`,
// or a stand-in.
using AskPackageVersions = std::function<std::map<std::string, std::string>(const std::vector<std::string>& executables)>;

}  // namespace qel
