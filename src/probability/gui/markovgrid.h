#pragma once
// A drawn grid of the Markov window: the window paints each cell and says which cells can be
// edited, what their editor starts with and what a typed text does. The editor drops every key
// but digits, ",", "-", ".", backspace and Enter, and hands over its text at each change; a
// text the window refuses turns the editor red with the reason as its tool tip.
#include <QLineEdit>
#include <QTableView>
#include <functional>

namespace pm {

class tmarkovgrid;

class tgetaleditor : public QLineEdit {
public:
    explicit tgetaleditor(QWidget* ouder) : QLineEdit(ouder) {}
    // Red with the reason, or back to normal when the reason is empty.
    void zetfout(const QString& reden);
    bool fout() const { return !toolTip().isEmpty(); }

protected:
    void keyPressEvent(QKeyEvent* e) override;
};

class tmarkovgrid : public QTableView {
    Q_OBJECT
public:
    explicit tmarkovgrid(QWidget* ouder = nullptr);

    void zetgrootte(int rijen, int kolommen);
    int rijen() const;
    int kolommen() const;
    void herteken();

    std::function<void(QPainter&, const QRect&, int rij, int kolom)> tekencel;
    std::function<bool(int rij, int kolom)> bewerkbaar;
    std::function<QString(int rij, int kolom)> edittekst;
    // The typed text; returns the reason it was not taken, empty when it was.
    std::function<QString(int rij, int kolom, const QString&)> zettekst;
    std::function<void(int rij, int kolom)> gekozen;
    std::function<void()> rechtsklik;

    // The open editor, or null.
    tgetaleditor* editor() const;

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void currentChanged(const QModelIndex& nu, const QModelIndex& was) override;
};

} // namespace pm
