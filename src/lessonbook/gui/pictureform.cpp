#include "lessonbook/gui/pictureform.h"

#include "core/format.h"

namespace pm::lessonbook {

QRect bepaalafmetingen(QSize beeld, QSize paneel)
{
    const int w = beeld.width(), h = beeld.height(), wp = paneel.width(), hp = paneel.height();
    if (w <= 0 || h <= 0 || wp <= 0 || hp <= 0) return {};
    if (w < wp && h < hp) return {(wp - w) / 2, (hp - h) / 2, w, h};
    if (double(w) / wp > double(h) / hp) {
        const int hoog = int(roundHalfEven((long double)h * wp / w));
        return {0, (hp - hoog) / 2, wp, hoog};
    }
    const int breed = int(roundHalfEven((long double)w * hp / h));
    return {(wp - breed) / 2, 0, breed, hp};
}

} // namespace pm::lessonbook
