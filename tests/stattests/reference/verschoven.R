# Reference values of the multiple regression and the two-way analysis of variance on a response
# of values 4e7 + {0, 1, 2, ...}: a spread of a few units far from 0. lm and aov are shift
# equivariant, so the fits are printed on the raw values and on the values less 4e7; the second
# gives every digit (R's own fit of the raw values agrees to about 1e-8, its rounding in double).
# Run with: Rscript verschoven.R > verschoven.txt   (the tests hold the printed values)
options(digits = 15, contrasts = c("contr.sum", "contr.poly"))
x1 <- 1:8
x2 <- c(2, 1, 4, 3, 6, 5, 8, 9)
y <- 4e7 + c(1, 0, 3, 2, 5, 4, 7, 6)
for (v in list(y, y - 4e7)) {
  cat("== lm(y ~ x1 + x2), mean of y", mean(v), "\n")
  f <- lm(v ~ x1 + x2)
  print(summary(f)$coefficients)
  print(anova(f))
  cat("SST", sum((v - mean(v))^2), "SSE", sum(residuals(f)^2), "R", sqrt(summary(f)$r.squared), "\n")
}
cat("== lm(y ~ x1 + x2) with y = 4e7 + x1 - 1, an exact fit\n")
e <- 4e7 + x1 - 1
print(coef(lm(e - 4e7 ~ x1 + x2)))
cat("SST", sum((e - mean(e))^2), "\n")
# two-way, 2 x 3, two per cell, values 4e7 + 0..11
cellen <- list(c(0, 2), c(1, 5), c(3, 4), c(6, 9), c(7, 8), c(10, 11))
yy <- c(); a <- c(); b <- c()
for (i in 1:2) for (j in 1:3) {
  w <- cellen[[(i - 1) * 3 + j]]
  yy <- c(yy, 4e7 + w); a <- c(a, rep(i, 2)); b <- c(b, rep(j, 2))
}
for (v in list(yy, yy - 4e7)) {
  d <- data.frame(y = v, A = factor(a), B = factor(b))
  cat("== aov, mean of y", mean(v), "\n")
  print(summary(aov(y ~ A * B, data = d)))
  print(summary(aov(y ~ A + B, data = d)))
  cat("SST", sum((d$y - mean(d$y))^2), "\n")
}
