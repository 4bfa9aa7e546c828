#pragma once

#include <QImage>
#include <QString>

#include <vector>

struct NamedPicture {
    QString name;
    QImage image;   // scale 1
    QImage dense;   // scale 2, the "@2x" file
};

// All pictures side by side with their names, for a quick look at the whole set: each at scale 1
// and at scale 2 (a picture whose dense version is wider than half the sheet shows a cut-out of
// it at 1:1). Small pictures are shown enlarged as well; a strip keyed on pure blue is shown
// again with the key made transparent, as the program shows it.
QImage makeContactSheet(const std::vector<NamedPicture> &pictures);
