#pragma once
// The small window that lets the user abort a print run between pages. It is modal to the
// whole program while shown, so nothing can close the window that prints in the middle of it.
#include <QDialog>
#include <QPainter>

#include "output/afdrukken.h"

class QPrinter;
class QPushButton;

namespace pm {

class TAbortForm : public QDialog {
    Q_OBJECT
public:
    explicit TAbortForm(QWidget* parent = nullptr);
    ~TAbortForm() override;
    void FormCreate();

    QPushButton* BitBtn1;

protected:
    // Escape and the window's close button abort as the button does.
    void reject() override;

private:
    void BitBtn1Click();
};

// The run's instance, made at program start; it installs itself as the print loop's window.
extern TAbortForm* AbortForm;

// A QPrinter as the page loop's printer: the pages are painted with painter() between begin
// and einde, and an abort goes to QPrinter::abort().
class tqprinterpaginas : public tpaginaprinter {
public:
    explicit tqprinterpaginas(QPrinter& printer) : printer_(printer) {}
    bool begin() override;
    bool nieuwepagina() override;
    bool einde() override;
    bool afbreken() override;
    QPainter& painter() { return painter_; }

private:
    QPrinter& printer_;
    QPainter painter_;
};

} // namespace pm
