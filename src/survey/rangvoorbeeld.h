#pragma once
// The preview of a rank grid of q questions by c choices, in pixels: a heading row of choice
// numbers, a heading column "Question i", and a circle in every cell.
#include <QLineF>
#include <QPointF>
#include <QRectF>
#include <QSize>
#include <QString>
#include <vector>

namespace pm {

struct trangvoorbeeld {
    struct ttekst {
        QPointF plek; // top left of the text
        QString tekst;
    };
    QSize grootte; // of the paint box
    std::vector<QLineF> lijnen;
    std::vector<ttekst> teksten;
    std::vector<QRectF> cirkels;
};

// breedte100 is the width of "questions  100" in the paint box's font.
trangvoorbeeld rangvoorbeeld(int q, int c, int breedte100);

} // namespace pm
