#include "Qel/Platform/Desktop/DpkgQuery.hpp"

#include <algorithm>

#include "Qel/Platform/Proc/ProcText.hpp"
#include "Qel/Platform/Runtime/CommandRunner.hpp"

namespace qel {
namespace {

constexpr std::size_t kMaxVersion = 128;

bool isPackageChar(char c) {
  return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' || c == '-' || c == '.' || c == ':';
}

}  // namespace

std::optional<std::string> parseDpkgSearch(std::string_view output, std::string_view file) {
  std::string_view line;
  while (nextLine(output, line)) {
    // "pkg-a, pkg-b:amd64: /path"; diversions are reported on lines of their own.
    if (line.starts_with("diversion by ")) continue;
    const auto sep = line.find(": ");
    if (sep == std::string_view::npos || line.substr(sep + 2) != file) continue;
    std::string_view package = line.substr(0, sep);
    package = trim(package.substr(0, package.find(',')));
    if (package.empty() || !std::all_of(package.begin(), package.end(), isPackageChar)) continue;
    return std::string(package);
  }
  return std::nullopt;
}

std::string parseDpkgVersion(std::string_view output) {
  const std::string_view v = trim(output);
  if (v.empty() || v.size() > kMaxVersion) return {};
  const bool plain = std::all_of(v.begin(), v.end(), [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' || c == '+' ||
           c == '~' || c == '-' || c == ':';
  });
  return plain ? std::string(v) : std::string();
}

bool PackageVersions::search(const std::vector<std::string>& files, std::size_t drop) {
  if (files.empty()) return true;
  std::vector<std::string> args{"-S"};
  for (const auto& file : files) args.push_back(file.substr(drop));
  const auto r = runCommand(dpkgQuery_, args, RunOptions{.timeout = std::chrono::seconds(10), .maxOutput = 1 << 20});
  // It exits 1 when some file belongs to no package: an answer too. A run that hung, could not
  // start or failed otherwise answers nothing.
  if (r.status != CommandResult::Status::exited || r.exitCode > 1) return false;
  for (const auto& file : files) owners_[file] = parseDpkgSearch(r.output, std::string_view(file).substr(drop));
  return true;
}

std::optional<std::string> PackageVersions::version(const std::string& package) {
  const auto r = runCommand(dpkgQuery_, {"-W", "-f", "${Version}", package},
                            RunOptions{.timeout = std::chrono::seconds(5), .maxOutput = 4096});
  if (r.status == CommandResult::Status::exited && r.exitCode != 0) return std::nullopt;  // no such package
  return r.succeeded() ? parseDpkgVersion(r.output) : std::string();
}

std::map<std::string, std::string> PackageVersions::versionsOf(const std::vector<std::string>& files) {
  // dpkg-query takes anything with wildcards as a pattern: such a path could name other files.
  std::vector<std::string> asked, unknown;
  for (const auto& file : files)
    if (file.starts_with('/') && file.find_first_of("*?[]\\") == std::string::npos) {
      asked.push_back(file);
      if (!owners_.contains(file)) unknown.push_back(file);
    }
  search(unknown);
  // With a merged /usr the running path may be /usr/bin/x while the package lists /bin/x.
  std::vector<std::string> merged;
  for (const auto& file : unknown)
    if (const auto owner = owners_.find(file); owner != owners_.end() && !owner->second && file.starts_with("/usr/") &&
                                               file.find('/', 5) != std::string::npos)
      merged.push_back(file);
  if (!search(merged, 4))  // each without its "/usr"
    for (const auto& file : merged) owners_.erase(file);  // not answered: asked again next time

  std::map<std::string, std::string> versions;
  std::map<std::string, std::optional<std::string>> byPackage;
  for (const auto& file : asked) {
    const auto owner = owners_.find(file);
    if (owner == owners_.end() || !owner->second) {
      versions[file] = "";
      continue;
    }
    auto known = byPackage.find(*owner->second);
    if (known == byPackage.end()) known = byPackage.emplace(*owner->second, version(*owner->second)).first;
    versions[file] = known->second.value_or("");
    // A package removed since may have left the file to another: it is searched for again.
    if (!known->second) owners_.erase(owner);
  }
  return versions;
}

}  // namespace qel
