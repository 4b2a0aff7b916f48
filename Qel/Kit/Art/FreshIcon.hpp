#pragma once
// An icon for a picture made anew whenever what it shows changes: the taskbar's and the tray's.
// Qt's own icon keeps every size it hands out in the application's pixmap cache, keyed by the
// picture, so an icon made again each second fills that cache to its limit (some 10 MB) with
// pictures nobody shows again. This one hands out the pictures it was given and keeps nothing.
#include <QIcon>
#include <QPixmap>

#include <vector>

namespace qel {

QIcon freshIcon(std::vector<QPixmap> pictures);

}  // namespace qel
