# Reference values of poissontoets_test.cpp; run with Rscript, the output is pasted into the test.
cat("lambda 4: P(X>=8)", sprintf("%.4f", 1 - ppois(7, 4)), " P(X>=9)", sprintf("%.4f", 1 - ppois(8, 4)),
    " right bound 0.05", min(which(1 - ppois(-1:100, 4) <= 0.05)) - 1,
    " both bounds 0.025", max(c(-1, which(ppois(0:100, 4) <= 0.025) - 1)), min(which(1 - ppois(-1:100, 4) <= 0.025)) - 1, "\n")
cat("poisson.test k 9 lambda 4:", sprintf("%.4f", poisson.test(9, 1, 4)$p.value),
    " k 1:", sprintf("%.4f", poisson.test(1, 1, 4)$p.value), " 2*ppois(1,4)", sprintf("%.4f", 2 * ppois(1, 4)), "\n")
cat("lambda 10 left bound 0.05:", max(which(ppois(0:100, 10) <= 0.05)) - 1, "\n")
cat("lambda 1.5 ppois(1):", sprintf("%.4f", ppois(1, 1.5)), " dpois(0, 0.6)", sprintf("%.4f", dpois(0, 0.6)), "\n")
cat("lambda 100 alpha 0.0005 exact right bound:", min(which(1 - ppois(-1:400, 100) <= 0.0005)) - 1, "\n")
cat("lambda 1, k 10, both:", sprintf("%.3g", 2 * (1 - ppois(9, 1))), "right bound 0.025", min(which(1 - ppois(-1:100, 1) <= 0.025)) - 1, "\n")
for (l in c(0.5, 1, 2.5, 4, 10, 30)) for (a in c(0.1, 0.05, 0.025, 0.01, 0.005, 0.001, 0.0005)) {
  L <- which(ppois(0:500, l) <= a); R <- min(which(1 - ppois(-1:500, l) <= a)) - 1
  cat(sprintf("{%g, %g, %d, %d},", l, a, if (length(L)) max(L) - 1 else -2147483647, R), "\n")
}
