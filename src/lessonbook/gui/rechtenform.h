#pragma once
// Two small book settings windows, each filled from the book and given back on OK only:
// the viewer's restrictions and the book's end date.
#include <QDialog>
#include <array>
#include <cstdint>

class QCheckBox;
class QDateTimeEdit;
class QPushButton;

namespace pm::lessonbook {

class Trechtenform : public QDialog {
    Q_OBJECT
public:
    explicit Trechtenform(QWidget* parent = nullptr);
    // The boxes in the window's order and the flag (from 1) each one holds.
    static constexpr std::array<int, 14> vlaggen{1, 2, 3, 4, 5, 6, 7, 8, 10, 11, 9, 14, 12, 13};
    void prepareform(const std::array<std::uint8_t, 17>& rechten);
    // Writes the fourteen boxes; flags no box holds keep their values.
    void neemover(std::array<std::uint8_t, 17>& rechten) const;

    std::array<QCheckBox*, 14> vakjes{};
    QPushButton *OKBtn, *CancelBtn, *HelpBtn;
};

class Teinddatumform : public QDialog {
    Q_OBJECT
public:
    explicit Teinddatumform(QWidget* parent = nullptr);
    QDateTimeEdit* DateTimePicker1;
    QPushButton *OKBtn, *CancelBtn;
};

// The book keeps dates as days since 30 December 1899, local time.
QDateTime vandatumtijd(double dagen);

} // namespace pm::lessonbook
