#pragma once
// The chart window of the data plot and of the descriptive views: one chart below a toolbar,
// paging for charts with a limited number of points per page, the chart editor, print preview,
// clipboard and Word. Its filler (the data window's plot, a view) fills Chart1->chart() before
// showing it.
#include <QPointer>
#include <vector>

#include "output/gui/showedit.h"

class QPushButton;
class QToolButton;

namespace pm {

class ChartWidget;
class tvariabele;

class Tstatplotform : public TshoweditForm {
    Q_OBJECT
public:
    explicit Tstatplotform(QWidget* parent = nullptr);

    ChartWidget* Chart1;
    QWidget* Panel1;
    QPushButton* Button2; // "Edit"
    QPushButton* ButtonPrevious;
    QPushButton* ButtonNext;
    QToolButton* BitBtn4; // output: print preview
    QToolButton* BitBtn7; // clipboard
    QToolButton* BitBtn1; // Word
    QToolButton* HelpBtn;
    QToolButton* OKBtn;
    QToolButton* editorbutton;

    // The plotted variables in plot order; the list is the window's, the variables are not.
    std::vector<tvariabele*> variabelen;
    tvariabele* labelvariabele = nullptr; // none: record numbers
    int helpcontext = 320;

    void FormActivate();
    void setbuttons();
    void ButtonNextClick();
    void ButtonPreviousClick();
    void Button2Click();
    void BitBtn4Click();
    void BitBtn7Click();
    void BitBtn1Click();
    // The picture export dialog; no control of the window is bound to it.
    void Button1Click();
    void HelpBtnClick();
    void OKBtnClick();
    void FormClose();

protected:
    void showEvent(QShowEvent* e) override;
    void done(int result) override;
};

} // namespace pm
