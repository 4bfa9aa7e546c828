#pragma once

#include <QImage>
#include <QString>

#include <functional>
#include <vector>

// Everything the generator makes, by resource name. A picture is written twice: "<name>.png" at
// its own size and "<name>@2x.png" at twice the size for dense screens (the suffix Qt's image
// reader takes as a device pixel ratio of 2). A sound is written as "<name>.wav".
// Pictures are PNG files, except the table woods: a photograph-like texture of a million pixels
// and more compresses to a fifth of the size as a JPEG at high quality, with no visible loss.
enum class PictureFormat { Png, Jpeg };

struct PictureResource {
    QString name;
    std::function<QImage(int scale)> make;   // scale 1 or 2
    PictureFormat format = PictureFormat::Png;
};

constexpr int kPictureScales[] = {1, 2};

// "Stul1" at scale 2 as a JPEG -> "Stul1@2x.jpg".
QString pictureFileName(const QString &name, int scale, PictureFormat format);

struct SoundResource {
    QString name;
    std::function<std::vector<float>()> make;
};

const std::vector<PictureResource> &pictureResources();
const std::vector<SoundResource> &soundResources();

// The pictures of the user guide. They are written into this folder of the output, beside the
// guide's pages, which name them by relative path.
constexpr char kGuideFolder[] = "help";
const std::vector<PictureResource> &guidePictureResources();
