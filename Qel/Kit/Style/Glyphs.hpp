#pragma once
// The symbols the interface draws, by their symbol names ("moon.fill", "xmark"), each mapped to
// a glyph of the bundled Material Icons font and drawn like text in any colour.
#include <QColor>
#include <QRectF>
#include <QString>

#include <array>
#include <optional>
#include <string_view>

class QPainter;

namespace qel::Glyphs {

struct Glyph {
  std::string_view name;
  char16_t codepoint;
};

// Every symbol name in use with its glyph: Material Icons codepoints, chosen for the closest
// shape (the icon's ligature name in the comment).
inline constexpr std::array<Glyph, 32> all{{
    {"airpodspro", 0xF003},                             // earbuds
    {"airpodspro.chargingcase.wireless.fill", 0xF004},  // earbuds_battery
    {"arrow.down.circle.fill", 0xF181},                 // arrow_circle_down
    {"battery.100percent", 0xE1A4},                     // battery_full
    {"battery.50", 0xEBDD},                             // battery_3_bar
    {"bell", 0xE7F5},                                   // notifications_none
    {"bolt.fill", 0xEA0B},                              // bolt
    {"checkmark.circle.fill", 0xE86C},                  // check_circle
    {"chevron.left", 0xE5CB},                           // chevron_left
    {"chevron.right", 0xE5CC},                          // chevron_right
    {"chevron.up.chevron.down", 0xE5D7},                // unfold_more
    {"circle", 0xE836},                                 // radio_button_off
    {"clock.arrow.circlepath", 0xE889},                 // history
    {"ellipsis", 0xE5D3},                               // more_horiz
    {"externaldrive", 0xE1DB},                          // storage
    {"flag", 0xE16E},                                   // outlined_flag
    {"gearshape", 0xE8B8},                              // settings
    {"headphones", 0xF01F},                             // headphones
    {"internaldrive", 0xE875},                          // dns
    {"keyboard", 0xE312},                               // keyboard
    {"magicmouse", 0xE323},                             // mouse
    {"menubar.rectangle", 0xE069},                      // web_asset
    {"moon", 0xE3A8},                                   // brightness_3
    {"moon.fill", 0xEF44},                              // bedtime
    {"pause.fill", 0xE034},                             // pause
    {"rectangle.and.hand.point.up.left", 0xE913},       // touch_app
    {"sparkles", 0xE65F},                               // auto_awesome
    {"square.and.arrow.up", 0xE6B8},                    // ios_share
    {"stop.fill", 0xE047},                              // stop
    {"sun.max.fill", 0xE518},                           // light_mode
    {"thermometer", 0xE1FF},                            // device_thermostat
    {"xmark", 0xE5CD},                                  // close
}};

// The glyph of a symbol name; absent for a name not in the map.
std::optional<char16_t> codepoint(std::string_view name);
// The glyph as a one-character text in the icon font; empty for an unknown name.
QString text(std::string_view name);

// Draws the symbol centred in `box` at `pixelSize` in `color`; nothing for an unknown name.
void draw(QPainter& painter, const QRectF& box, std::string_view name, double pixelSize, const QColor& color);

}  // namespace qel::Glyphs
