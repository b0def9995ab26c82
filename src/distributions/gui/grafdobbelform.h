#pragma once
// The dice graphs: one of six quantities of the mean or the sum of k throws of the
// central-limit page's die against k, the theoretical curve in grey and a dot for each k up to
// the page's number of dice. It stays on top, is not modal, frees itself when it closes and
// says so through gesloten.
#include <QImage>
#include <QWidget>
#include <memory>

#include "core/assen.h"

class QButtonGroup;
class QGroupBox;

namespace pm {

class tverftvak;

class TgrafdobbelForm : public QWidget {
    Q_OBJECT
public:
    explicit TgrafdobbelForm(QWidget* parent = nullptr);
    ~TgrafdobbelForm() override;

    void tekengrafiek();
    // The chosen item of RadioGroup1, 0 .. 5.
    int keuze() const;
    void zetkeuze(int i);

    long double grafsigma = 0;
    long double grafmu = 0;
    std::int32_t grafaantal = 1;

    QGroupBox* RadioGroup1 = nullptr;
    tverftvak* PaintBox1 = nullptr;
    QImage beeld;

signals:
    void gesloten();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    QButtonGroup* knoppen_ = nullptr;
    std::unique_ptr<t_assen> assen_;
};

} // namespace pm
