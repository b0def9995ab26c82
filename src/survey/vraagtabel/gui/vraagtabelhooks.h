#pragma once
// Answer cells in a rich-text view: the 25-pixel strip with its glyph, the right and wrong
// colours of a checked table, the clicks that choose and mark answers, and the caret kept out of
// rank cells. One hooks object serves one view; install it with setCellHooks.
#include <QImage>
#include <QPointer>
#include <QTextEdit>
#include <memory>

#include "platform/richtext/gui/richcellhooks.h"
#include "survey/vraagtabel/vraagtabel.h"

namespace pm {

inline constexpr qreal antwoordstrook = 25;

// The six glyphs: RVRANDCIRCLE, RVSOLIDCIRCLE, RVUNCHECKED, RVCHECKED, RVMULTIRAND, RVMULTISOLID.
QImage antwoordglyph(const QString& naam);

class tvraagtabelhooks : public RichCellHooks {
public:
    // Answer cells that an edit brings in (a paste, an undo) get their strips as part of that
    // edit's undo step.
    explicit tvraagtabelhooks(QTextEdit* view);
    ~tvraagtabelhooks() override;
    tvraagtabelhooks(const tvraagtabelhooks&) = delete;
    tvraagtabelhooks& operator=(const tvraagtabelhooks&) = delete;

    void paintCell(QPainter& painter, const RichCellRef& cell, bool editable) override;
    bool cellPressed(const RichCellRef& cell, const QPointF& pointInCell, Qt::MouseButton button,
                     bool editable) override;
    bool caretMayEnter(const RichCellRef& cell) override;
    qreal stripWidth(const RichCellRef& cell) override;

    // The strips again, after cell kinds have changed.
    void vernieuw();

private:
    bool inselectie(const RichCellRef& cell) const;
    void strokenbijwerk();
    QPointer<QTextEdit> view_;
    QMetaObject::Connection wijziging_;
    std::shared_ptr<int> levend_ = std::make_shared<int>(0);
};

} // namespace pm
