#include "Qel/Store/Parts/SettingsState.hpp"

#include <algorithm>
#include <type_traits>
#include <variant>

#include "Qel/Platform/Desktop/AppRegistry.hpp"
#include "Qel/Platform/Files/Defaults.hpp"
#include "Qel/Store/Desktop.hpp"
#include "Qel/Store/Parts/AlertState.hpp"
#include "Qel/Store/Parts/LiveState.hpp"
#include "Qel/Store/Parts/NavigationState.hpp"
#include "Qel/Text/Format.hpp"
#include "Qel/Text/Loc.hpp"

namespace qel {
namespace {

// A stored value of another type than the setting's reads as its default.
SettingValue readSetting(const Defaults& defaults, const SettingDeclaration& setting) {
  return std::visit(
      [&](const auto& fallback) -> SettingValue {
        using T = std::decay_t<decltype(fallback)>;
        if constexpr (std::is_same_v<T, bool>) {
          return defaults.boolean(setting.key, fallback);
        } else if constexpr (std::is_same_v<T, int>) {
          return int(std::clamp<std::int64_t>(defaults.integer(setting.key, fallback), setting.range.least,
                                              setting.range.most));
        } else if constexpr (std::is_same_v<T, std::string>) {
          return defaults.string(setting.key, fallback);
        } else {
          const auto list = defaults.strings(setting.key, std::vector<std::string>(fallback.begin(), fallback.end()));
          return std::set<std::string>(list.begin(), list.end());
        }
      },
      setting.fallback);
}

nlohmann::json settingJson(const SettingValue& value) {
  return std::visit(
      [](const auto& v) -> nlohmann::json {
        using T = std::decay_t<decltype(v)>;
        if constexpr (std::is_same_v<T, std::set<std::string>>)
          return std::vector<std::string>(v.begin(), v.end());
        else
          return v;
      },
      value);
}

}  // namespace

SettingsState::SettingsState(StoreContext& context, const LiveState& live, const AlertState& alerts,
                             NavigationState& navigation)
    : StorePart(context), live_(live), alerts_(alerts), navigation_(navigation) {
  for (const auto* setting : SettingDeclaration::all()) values_.push_back(readSetting(context_.defaults, *setting));
  context_.defaults.onTooLong([this] {
    context_.onMain([this] {
      navigation_.show(L("The settings could not be saved: %@ would grow past 1 MB, more than Qel reads back. The changes hold until Qel quits.",
                         {context_.defaults.path().string()}));
    });
  });
}

SettingsState::~SettingsState() { context_.defaults.onTooLong({}); }

void SettingsState::start() {
  if (context_.desktop) context_.desktop->applyAppearance(get(Setting::appearance));
  if (const auto aside = context_.defaults.movedAside())
    navigation_.show(L("The settings file could not be read. It was kept as %@ and the settings start from their defaults.",
                       {aside->string()}));
  if (const auto why = context_.defaults.unreadable())
    navigation_.show(L("The settings file %@ can't be read (%@). The settings start from their defaults and changes are not saved, so the file stays as it is.",
                       {context_.defaults.path().string(), *why}));
}

bool SettingsState::set(const SettingDeclaration& setting, SettingValue value) {
  if (value.index() != setting.fallback.index()) return false;
  value = setting.fit(std::move(value));
  context_.defaults.set(setting.key, settingJson(value));
  if (&setting == &Setting::language) {
    Loc::set(std::get<std::string>(value), nullptr);
    // Apps are named in the language on screen: the processes are matched again at the next sample.
    if (context_.apps) context_.apps->setLanguage(Loc::code());
    values_[setting.index] = std::move(value);
    // Even the language already on is a switch: every view hears it.
    mark(setting.concerns);
    return true;
  }
  assign(values_[setting.index], std::move(value), setting.concerns);
  if (&setting == &Setting::appearance && context_.desktop) {
    context_.desktop->applyAppearance(get(Setting::appearance));
    context_.desktop->updateDockIcon(true);
  }
  if (&setting == &Setting::dockLoad && context_.desktop) context_.desktop->updateDockIcon(true);
  return true;
}

std::vector<MenuBarPart> SettingsState::menuBarParts() const {
  std::vector<MenuBarPart> parts;
  const auto& items = get(Setting::menuItems);
  if (items.count("cpu")) parts.push_back({fmtPercent(live_.cpu().total), "100%"});
  if (items.count("gpu") && live_.gpu()) parts.push_back({"GPU " + fmtPercent(live_.gpu()->util), "GPU 100%"});
  if (items.count("mem")) parts.push_back({L("Mem ") + fmtPercent(live_.mem().usedFraction()), L("Mem ") + "100%"});
  if (items.count("net")) parts.push_back({"↓" + fmtRate(live_.netDown()), "↓999.9 MB/s"});
  if (alerts_.isMuted()) parts.push_back({"⏸", "⏸"});
  return parts;
}

}  // namespace qel
