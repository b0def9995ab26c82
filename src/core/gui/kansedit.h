#pragma once
// A spin edit of a real that keeps the exact value it holds and only shows it with its
// decimals (QDoubleSpinBox would round the value itself when its decimals change). The limits
// bound typing and stepping; setValue from code is taken as it is.
//
// In the rounding mode the field keeps what it shows instead: every value set into it, from
// code, by typing or by stepping, is rounded to its decimals (0: whole numbers) and brought into
// the range, and an empty text reads as 0 brought into the range.
#include <QAbstractSpinBox>

namespace pm {

class tkansedit : public QAbstractSpinBox {
    Q_OBJECT
public:
    explicit tkansedit(QWidget* parent = nullptr);

    long double value() const { return waarde_; }
    void setValue(long double v);
    void setRange(long double min, long double max);
    long double minimum() const { return min_; }
    long double maximum() const { return max_; }
    void setStep(long double stap) { stap_ = stap; }
    long double step() const { return stap_; }
    void setDecimals(int d);
    int decimals() const { return decimalen_; }
    void setRounding(bool aan);
    bool rounding() const { return afronden_; }

    // Wide enough for every value of the range at its decimals.
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    void stepBy(int steps) override;
    QValidator::State validate(QString& input, int& pos) const override;
    void fixup(QString& input) const override;

signals:
    void valueChanged();

protected:
    StepEnabled stepEnabled() const override;

private:
    void toonwaarde();
    void getypt(const QString& tekst);
    long double bijgesteld(long double v) const;
    long double waarde_ = 0, min_ = 0, max_ = 1, stap_ = 0.1L;
    bool afronden_ = false;
    int decimalen_ = 2;
    bool schrijft_ = false;
};

} // namespace pm
