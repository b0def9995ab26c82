#pragma once
// The shared views on the results of a run of experiments.
#include <QString>
#include <memory>

namespace pm {

class TshoweditForm;
class tsetup;

enum class tresultaatview { staafdiagram, frequentietabel, beschrijvend };

// The data set is the current one while the view is open, and the previous one comes back on
// every way out. The bar chart and the frequency table show the first variable, captioned
// "Bar chart " / "Frequency-table " and aantal; the descriptive statistics show all variables.
// With zondersplitsen the views hide their Divide command. A failure is shown as a message.
void toonresultaten(TshoweditForm& venster, tresultaatview soort, std::unique_ptr<tsetup> set, const QString& aantal,
                    bool zondersplitsen = false);

} // namespace pm
