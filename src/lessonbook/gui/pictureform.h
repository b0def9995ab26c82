#pragma once
// The picture editor's preview.
#include <QRect>
#include <QSize>

namespace pm::lessonbook {

// Where a picture of `beeld` is drawn in a preview panel of `paneel`: a smaller picture at its
// own size, centred; a larger one stretched to the panel's width or height, keeping its shape,
// and centred the other way.
QRect bepaalafmetingen(QSize beeld, QSize paneel);

} // namespace pm::lessonbook
