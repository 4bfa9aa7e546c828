#pragma once

#include <QImage>
#include <QString>

#include <vector>

struct NamedPicture {
    QString name;
    QImage image;
};

// All pictures side by side with their names, for a quick look at the whole set. Small pictures
// are shown enlarged as well; a strip keyed on pure blue is shown a second time with the key
// made transparent, as the program shows it.
QImage makeContactSheet(const std::vector<NamedPicture> &pictures);
