# Reference values of hypothese_test.cpp; run with Rscript, the output is pasted into the test.
# Binomial tails, n 15, p0 0.3
cat("P(X>=8)", sprintf("%.10f", 1 - pbinom(7, 15, 0.3)), "P(X>=9)", sprintf("%.10f", 1 - pbinom(8, 15, 0.3)),
    "P(X<=1)", sprintf("%.10f", pbinom(1, 15, 0.3)), "P(X<=0)", sprintf("%.10f", pbinom(0, 15, 0.3)), "\n")
cat("qbinom right 0.05:", qbinom(0.95, 15, 0.3) + 1, " binom.test two-sided k 8:", sprintf("%.4f", binom.test(8, 15, 0.3)$p.value), "\n")
# Mode of Bin(3, 0.17)
cat("dbinom(0:3, 3, 0.17)", sprintf("%.6f", dbinom(0:3, 3, 0.17)), "\n")
# z page, mu0 100, sigma 15, n 25, mean 106
cat("z right crit", sprintf("%.4f", 100 + qnorm(0.95) * 3), " two-sided", sprintf("%.4f", 100 + c(-1, 1) * qnorm(0.975) * 3),
    " p right", sprintf("%.4f", 1 - pnorm(106, 100, 3)), " p both", sprintf("%.4f", 2 * (1 - pnorm(106, 100, 3))), "\n")
# t page, mu0 10, n 9, mean 11.2, s 1.5
cat("t", (11.2 - 10) / (1.5 / 3), " crit both", sprintf("%.4f", qt(0.975, 8)), " crit right", sprintf("%.4f", qt(0.95, 8)),
    " p both", sprintf("%.4f", 2 * pt(-2.4, 8)), " p right", sprintf("%.4f", 1 - pt(2.4, 8)), " p left", sprintf("%.4f", pt(2.4, 8)), "\n")
cat("dt", sprintf("%.7f", dt(c(0, 2.4, -1, 3.5), 8)), "\n")
# Defaults of the t page: mu0 0, n 5, mean 20, s 7
cat("t default", sprintf("%.4f", 20 / (7 / sqrt(5))), " p", sprintf("%.4f", 2 * pt(-20 / (7 / sqrt(5)), 4)), "\n")
# Power of the binomial test, n 50, p0 0.3, alpha 0.05
cat("right: K", qbinom(0.95, 50, 0.3) + 1, " power at 0.45", sprintf("%.4f", 1 - pbinom(20, 50, 0.45)), "\n")
cat("left: L", max(which(pbinom(0:50, 50, 0.3) <= 0.05)) - 1, " power at 0.15", sprintf("%.4f", pbinom(9, 50, 0.15)), "\n")
cat("both: L", max(which(pbinom(0:50, 50, 0.3) <= 0.025)) - 1, " R", min(which(1 - pbinom(-1:49, 50, 0.3) <= 0.025)) - 1,
    " power at 0.45", sprintf("%.4f", pbinom(8, 50, 0.45) + 1 - pbinom(22, 50, 0.45)), "\n")
cat("defaults: power at 0.6", sprintf("%.4f", pbinom(39, 100, 0.6) + 1 - pbinom(60, 100, 0.6)), "\n")
