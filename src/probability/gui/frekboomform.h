#pragma once
// The frequency tree of a grid: one level per varying characteristic under the root "Total",
// each branch a grey box with its name, which can be edited in place, and its count. The
// grid window builds the tree, hands the grid over (not owned) and shows this window modally.
#include <QDialog>
#include <QImage>
#include <array>

#include "probability/frekboomtekening.h"

class QLineEdit;
class QScrollArea;
class QToolButton;

namespace pm {

class Tfrekboomform : public QDialog, public tnaameditors {
    Q_OBJECT
public:
    explicit Tfrekboomform(QWidget* eigenaar = nullptr);
    ~Tfrekboomform() override;

    void prepareform();

    void volgordeklik();
    void procentklik();
    void tabelklik();
    void uitvoerklik();
    void hulpklik();

    // tnaameditors: Edit1 to Edit30.
    bool bestaat(std::int32_t nummer) const override;
    void verberg(std::int32_t nummer) override;
    void zettag(std::int32_t nummer, std::int32_t tag) override;
    void plaats(std::int32_t nummer, std::int32_t links, std::int32_t boven, std::int32_t breedte,
                std::int32_t hoogte) override;
    void vul(std::int32_t nummer, const QString& tekst) override;
    void toon(std::int32_t nummer) override;

    QLineEdit* edit(std::int32_t nummer) const { return edits_[static_cast<std::size_t>(nummer)]; }
    std::int32_t tag(std::int32_t nummer) const { return tags_[static_cast<std::size_t>(nummer)]; }

    tfrektabel* rooster = nullptr; // the opener's
    QImage boombeeld;
    std::int32_t volgordestap = 0;
    // The font the tree is measured and drawn in; tests give it fixed measures.
    tboomcanvas canvas;
    tfrekboomindeling indeling;

    QToolButton* uitvoerknop;
    QToolButton* volgordeknop;
    QToolButton* procentknop;
    QToolButton* tabelknop;
    QToolButton* hulpknop;
    QToolButton* sluitknop;
    QScrollArea* ScrollBox1;
    QWidget* Panel1;
    QWidget* PaintBox1;

protected:
    bool eventFilter(QObject* object, QEvent* event) override;

private:
    void editgewijzigd(std::int32_t nummer);
    std::array<QLineEdit*, aantalnaameditors + 1> edits_{};
    std::array<std::int32_t, aantalnaameditors + 1> tags_{};
    bool vullend_ = false;
};

} // namespace pm
