#pragma once
// How the proportion-sampling lesson computes its confidence intervals, in a small read-only
// rich-text window: the normal-approximation formula with a root sign and p with a hat, or the
// empirical search in words.
#include <QDialog>

#include "platform/richtext/gui/richtextviewer.h"

namespace pm {

// The viewer draws a hat over every text of the "pdakje" style.
class tsamplebelgrekenviewer : public RichTextViewer {
public:
    explicit tsamplebelgrekenviewer(QWidget* parent = nullptr);
    static constexpr int pdakjeeigenschap = 0x100000 + 116;
    // The rectangles of the texts that get a hat, in viewport coordinates.
    std::vector<QRect> pdakjevakken() const;

protected:
    void paintEvent(QPaintEvent* event) override;
};

class Tsample_toonrekenwijzeform : public QDialog {
    Q_OBJECT
public:
    explicit Tsample_toonrekenwijzeform(QWidget* parent = nullptr);
    // The margin's formula with z written "%.2f *".
    void toonformule(long double z);
    // One paragraph of plain text.
    void toontekst(const QString& tekst);
    QString tekst() const;

    tsamplebelgrekenviewer* RichViewEdit1 = nullptr;
};

} // namespace pm
