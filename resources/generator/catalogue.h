#pragma once

#include <QImage>
#include <QString>

#include <functional>
#include <vector>

// Everything the generator makes, by resource name. The file written for a picture is
// "<name>.png", for a sound "<name>.wav".
struct PictureResource {
    QString name;
    std::function<QImage()> make;
};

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
