#pragma once
// The texts of the regression window: equations, the statistics of each model page and the
// cells of the subgroup table. The screen, the output and the tests window all take them from
// here.
#include <QString>
#include <QStringList>
#include <cstdint>

namespace pm {

class tregression;

// An equation with the part drawn raised after it (empty for the linear and quadratic models).
struct tvergelijking {
    QString tekst;
    QString macht;
};

// The right-hand side of a linear equation b·x + a: two decimals, or the default with many
// decimals.
QString geefregressiestring(long double b, long double a, const QString& xnaam, bool veeldecimalen);
// The right-hand side of c·x² + b·x + a with three decimals.
QString geefkwadraatregressie(const QString& xnaam, long double c, long double b, long double a);
// " y = e^A * e^B" raised x; the model box writes both factors with three decimals, the table
// e^A with two.
tvergelijking geefexpregressie(const QString& ynaam, const QString& xnaam, long double a, long double b, bool tabel);
// " y = e^A * x" raised b (the table: "y = e^A * x").
tvergelijking geefmachtregressie(const QString& ynaam, const QString& xnaam, long double a, long double b, bool tabel);
// The equation of the record under the model, as the model box writes it; "..." when the model
// is not available.
tvergelijking modelvergelijking(const tregression& r, std::int32_t model, const QString& ynaam, const QString& xnaam,
                                bool veeldecimalen);

// The model box's title ("Linear Model :Y  =  a + b X", ...) with its raised part.
tvergelijking modeltitel(std::int32_t model);
// The exponential and power models' second line, empty for the others.
QString modeluitleg(std::int32_t model);

// The values of the statistics page of the model, each with a blank before and after; "..."
// where the model is not available. The count is always shown. d: the covariance's decimals.
QStringList statistiekwaarden(const tregression& r, std::int32_t model, int d);

// One cell of the subgroup table: row 0 the headers, row 1 "Total population", then one row per
// group. kolommen() is 5 for the linear model, 4 for the others.
int tabelkolommen(std::int32_t model);
tvergelijking tabelcel(std::int32_t model, int kolom, const QString& rijnaam, const tregression* r,
                       const QString& ynaam, const QString& xnaam, bool veeldecimalen);

} // namespace pm
