#pragma once
// The normal probability plot of one variable: its sorted values against the standard normal
// quantiles of their plotting positions, with on request the line of the best fitting normal
// distribution. It computes nothing about the data: its opener hands it a statistics record, that
// record's sorted values and a class definition for the vertical range, all owned by the opener,
// which hands them again whenever it rebuilds them and releases the plot before it frees them.
//
// The window deletes itself when it closes, and every holder keeps a QPointer. The chart view
// makes it a separate window that is its Qt child, so that it takes input beside the modal view.
// Closing tells the overview it is docked in (code 2), or else clears the opening chart view's
// reference, so that the view makes a new plot on its next click.
#include <QImage>
#include <QPointer>
#include <QWidget>

#include "core/assen.h"
#include "descriptive/normaalplot.h"
#include "maths/besstat.h"

class QCheckBox;
class QPushButton;

namespace pm {

class tindeling;
class tverfvak;

class TNormaalform : public QWidget {
    Q_OBJECT
public:
    explicit TNormaalform(QWidget* parent = nullptr);
    ~TNormaalform() override;

    tverfvak* PaintBox1;
    QWidget* Panel1;
    QCheckBox* CheckBox1;
    QPushButton* HelpBtn;
    QPushButton* BitBtn4; // Print
    QPushButton* OKBtn;
    QCheckBox* CheckBox2; // on the paint area, for a docked plot

    const tbesstat* besstat = nullptr;      // not owned
    QPointer<QWidget> dokhouder;            // the overview's row panel when docked
    const twaardenlijst* waarden = nullptr; // not owned: the record's stretch eerste..laatste
    tindeling* indeling = nullptr;          // not owned
    t_assen assen;
    QPointer<QWidget> eigenaar; // the window that opened the plot
    int helpcontext = 1120;
    QImage beeld; // the last picture that drew without fault

    // What the opener handed over, as the layout reads it.
    tnormaalplotinvoer invoer() const;
    // Draws on the canvas of a picture of the paint box's size; throws when the layout fails.
    void tekenen(QPainter& canvas, QSize maat);

    void PaintBox1Paint(QPainter& p);
    void CheckBox1Click();
    void HelpBtnClick();
    void BitBtn4Click();
    void OKBtnClick();

protected:
    void resizeEvent(QResizeEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void showEvent(QShowEvent* e) override;

private:
    bool gecentreerd_ = false;
};

} // namespace pm
