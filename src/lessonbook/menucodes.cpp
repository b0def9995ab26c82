/*
 * Holds the two code tables and turns them into lines of text. The tables are the single source:
 * the spans give callers the rows themselves, and nummercoderegels formats the same rows for the
 * file that schrijfnummercodes writes. A row changed here therefore changes in both places.
 */
#include "lessonbook/menucodes.h"

#include <QDir>

#include "core/regelbestand.h"

namespace pm::lessonbook {

namespace {
// The main program's module codes; 9005 and 13000 go to it as they are.
constexpr tmenucode kStatistiek[] = {
    {0, "Main menu", 0},
    {1000, "Stat", 0},
    {7000, "Data plot", 0},
    {6000, "Probability", 0},
    {2000, "Distributions", 5},
    {2001, "Binomial distribution", 10},
    {2002, "Normal distribution", 10},
    {2003, "Plots of distributions", 10},
    {2005, "Hyper geometric distribution", 10},
    {2006, "Poisson distribution", 10},
    {2007, "Central Limit theorem", 10},
    {6002, "Galton's grid", 5},
    {6003, "Grid", 5},
    {6004, "Markov processes", 5},
    {6010, "Combinatorics(numbers)", 5},
    {6011, "Combinatorics(Characters)", 5},
    {6007, "Frequency-grid", 5},
    {6015, "Bayes", 5},
    {6019, "What distribution is it?", 5},
    {10000, "Trees", 0},
    {6001, "Regular tree", 5},
    {6005, "Free tree", 5},
    {6006, "Urn", 5},
    {6009, "Table and tree", 5},
    {13000, "Economic applications", 5},
    {6012, "Decision trees", 9},
    {6013, "Game theory", 9},
    {5031, "Cournot duopoly", 9},
    {5030, "Mixed Strategies", 9},
    {6008, "Call and put option", 9},
    {5000, "Simulations", 0},
    {5025, "Ball pool", 5},
    {5029, "Spinner", 5},
    {5015, "Random numbers", 5},
    {5001, "Coins", 5},
    {5002, "Dice", 5},
    {5017, "Random rain", 5},
    {4000, "Applied Simulations", 0},
    {5004, "Reservations", 5},
    {5007, "Monopoly", 5},
    {5008, "Roulette", 5},
    {5009, "One armed bandit", 5},
    {5013, "Banks", 5},
    {5014, "Randomized response", 5},
    {5003, "Smoking", 5},
    {5006, "Fast food shop", 5},
    {5021, "The law of the small numbers", 5},
    {11000, "Make data", 0},
    {5005, "Reaction speed", 5},
    {5020, "Metronome", 5},
    {5011, "Artificial intelligence", 5},
    {8002, "Setup survey", 5},
    {8006, "Complete survey", 5},
    {17000, "Samples", 0},
    {5016, "Sampling", 5},
    {2004, "Distribution of samples", 5},
    {5010, "Regression lines", 5},
    {5022, "Regression to the mean", 5},
    {5026, "Simulation regression lines", 5},
    {5027, "Plot residuen", 5},
    {3009, "ANOVA", 5},
    {15000, "Survey", 0},
    {3000, "Testing hypotheses", 0},
    {3008, "Alternative test", 5},
    {3001, "Binomial test", 5},
    {3002, "z-test", 5},
    {3003, "Confidence intervals", 5},
    {3005, "t-test", 5},
    {3006, "Poisson test", 5},
    {3007, "Power of the binomial test", 5},
    {3010, "Two way ANOVA", 5},
    {2010, "Sampling from two populations", 5},
    {9005, "Chi-squared test", 5},
};

// Codes are unique only within one table: 2001 is "Gradient" here and "Binomial distribution"
// above, so a code means nothing without its program. Rows stand in display order, not in order of
// number, since the place of a row shows what it belongs to; sorting them would break the nesting.
constexpr tmenucode kGrafiek[] = {
    {1000, "Main menu", 0},
    {2000, "Calculus", 1},
    {3000, "Extra options", 0},
    {1001, "Graphing", 0},
    {1002, "Line", 0},
    {1003, "Exponential functions", 0},
    {1004, "Diagram of Change", 0},
    {1005, "Finding the formula", 0},
    {1006, "Parabola", 0},
    {1007, "Trigonometrical graphs", 0},
    {2001, "Gradient", 0},
    {2002, "Area", 0},
    {2007, "Cobweb methods", 0},
    {2004, "Taylor polynomials", 0},
    {2003, "Functions of two variables", 0},
    {2014, "Series", 0},
    {2005, "Linear Programming", 0},
    {2006, "Differential Equation", 0},
    {2015, "Simultaneous differential equations", 0},
    {2010, "Second order differential equation", 0},
    {2008, "Financial mathematics", 0},
    {2009, "Complex functions", 0},
};
} // namespace

QString tmenucode::regel() const
{
    // The text is read as Latin-1, so a character added to a table has to be stored as one byte.
    // Code 2001 of the statistics table gives ten blanks followed by "Binomial distribution".
    return QString(inspringing, QChar(' ')) + QString::fromLatin1(tekst);
}

std::span<const tmenucode> statistiekcodes()
{
    // The span points into a constant table that exists for the whole run, so callers may keep it
    // and nothing is copied.
    return kStatistiek;
}

std::span<const tmenucode> grafiekcodes()
{
    return kGrafiek;
}

QStringList nummercoderegels()
{
    QStringList regels;
    // Both tables go through this one formatter, which appends to regels. The row of code 2002 in
    // the graphing table, without leading blanks, becomes "2002", a TAB and "Area".
    const auto lijst = [&](std::span<const tmenucode> codes) {
        for (const tmenucode& c : codes)
            regels << QString::number(c.code) + QChar('\t') + c.regel();
    };
    lijst(kStatistiek);
    // Because numbers occur in both tables, this empty line is the only thing that tells a reader
    // of the file where the second one begins.
    regels << QString();
    lijst(kGrafiek);
    return regels;
}

bool schrijfnummercodes(const QString& map, QString& naam, QString& fout)
{
    // Set before the write, so the caller can name the file in a message even when the writing
    // fails.
    naam = QDir(map).filePath(QStringLiteral("nummercodes.txt"));
    // Every result other than gelukt counts as failure; the caller learns the difference only from
    // fout.
    return schrijfregels1252(naam, nummercoderegels(), fout) == tregelschrijven::gelukt;
}

} // namespace pm::lessonbook
