# Reference values of the two-way analysis of variance with effect coding: lm/anova/drop1 on
# contr.sum contrasts, and Levene's tests as the one-way ANOVA of the absolute deviations from the
# cell means (with interaction), the cell medians, or the additive model's fitted cell values
# (without interaction, written out by hand: no R function does this).
# Run with: Rscript anova2.R > anova2.txt   (the tests hold the printed values; they never need R)
options(digits = 10, contrasts = c("contr.sum", "contr.poly"))
maak <- function(cellen, R, C) {
  y <- c(); a <- c(); b <- c()
  for (i in 1:R) for (j in 1:C) {
    v <- cellen[[(i - 1) * C + j]]
    y <- c(y, v); a <- c(a, rep(i, length(v))); b <- c(b, rep(j, length(v)))
  }
  data.frame(y = y, A = factor(a, levels = 1:R), B = factor(b, levels = 1:C))
}
levene <- function(naam, d, centre) {
  l <- anova(lm(abs(d$y - centre) ~ interaction(d$A, d$B, drop = TRUE)))
  cat("Levene", naam, "F", l[1, "F value"], "p", l[1, "Pr(>F)"], "df", l[1, "Df"], l[2, "Df"], "\n")
}
toon <- function(naam, cellen, R, C) {
  d <- maak(cellen, R, C)
  cat("==", naam, "N", nrow(d), "\n")
  vol <- lm(y ~ A * B, data = d)
  add <- lm(y ~ A + B, data = d)
  cat("-- sequential anova of the full model\n"); print(anova(vol))
  cat("-- drop1 of the full effect-coded model\n"); print(drop1(vol, scope = ~ A + B + A:B, test = "F"))
  cat("-- drop1 of the additive model\n"); print(drop1(add, test = "F"))
  cat("-- anova of the additive model\n"); print(anova(add))
  cat("SST", sum((d$y - mean(d$y))^2), "\n")
  cel <- interaction(d$A, d$B, drop = TRUE)
  levene("with (cell means)", d, ave(d$y, cel, FUN = mean))
  levene("without (additive fit)", d, fitted(add))
  levene("median", d, ave(d$y, cel, FUN = median))
}
J <- list(c(4, 6), c(7, 9), c(5, 5), c(8, 6), c(9, 11), c(12, 14))
toon("J", J, 2, 3)
K <- list(c(3, 5), c(6, 7, 8), c(4, 6, 5), c(10, 12, 11))
toon("K", K, 2, 2)
L <- list(c(3, 5), c(6, 8), c(4, 4), c(5, 7), c(10, 10), c(7, 9), c(8, 10), c(9, 9), c())
toon("L", L, 3, 3)
N <- list(c(3, 5, 10), c(6, 7, 8), c(2, 4, 9), c(4, 6, 5), c(10, 15, 11), c())
toon("N", N, 2, 3)
M <- list(c(3, 5, 10), c(6, 7, 8), c(4, 6, 5), c(10, 15, 11))
toon("M", M, 2, 2)
# The Levene df as written (R·C − 1 and N − R·C) on fixture N: the statistic and p of that fault.
d <- maak(N, 2, 3)
dev <- abs(d$y - ave(d$y, interaction(d$A, d$B, drop = TRUE), FUN = mean))
l <- anova(lm(dev ~ interaction(d$A, d$B, drop = TRUE)))
f <- (nrow(d) - 6) * l[1, "Sum Sq"] / (5 * l[2, "Sum Sq"])
cat("N as written F", f, "p", pf(f, 5, 9, lower.tail = FALSE), "\n")
