# Reference values of the regression tests window (fixture A), the multiple regression
# (fixture H) and the correlation matrix with Cronbach's alpha (fixture I).
# Run with: Rscript regrestoets.R   (the tests hold the printed values; they never need R)
v <- function(naam, w) cat(sprintf("%-28s %.10g\n", naam, w))
x <- c(1, 2, 3, 4, 5); y <- c(2, 4, 5, 4, 5)
lin <- lm(y ~ x); cf <- summary(lin)$coefficients
for (i in 1:2) for (j in 1:4) v(paste("lin", rownames(cf)[i], colnames(cf)[j]), cf[i, j])
a <- anova(lin); v("lin ss model", a[1, 2]); v("lin ss res", a[2, 2]); v("lin F", a[1, 4]); v("lin p F", a[1, 5])
for (lv in c(0.95, 0.80)) for (x0 in c(3, 0.6)) {
  c <- predict(lin, data.frame(x = x0), interval = "confidence", level = lv)
  q <- predict(lin, data.frame(x = x0), interval = "prediction", level = lv)
  v(sprintf("lin x=%g level=%g fit", x0, lv), c[1])
  v(sprintf("lin x=%g level=%g conf", x0, lv), c[2]); v(sprintf("lin x=%g level=%g conf", x0, lv), c[3])
  v(sprintf("lin x=%g level=%g pred", x0, lv), q[2]); v(sprintf("lin x=%g level=%g pred", x0, lv), q[3])
}
kw <- lm(y ~ x + I(x^2))
c <- predict(kw, data.frame(x = 2.5), interval = "confidence", level = 0.90)
q <- predict(kw, data.frame(x = 2.5), interval = "prediction", level = 0.90)
v("kwad x=2.5 0.90 conf", c[2]); v("kwad x=2.5 0.90 conf", c[3]); v("kwad x=2.5 0.90 pred", q[2]); v("kwad x=2.5 0.90 pred", q[3])
ex <- lm(log(y) ~ x); a <- anova(ex)
v("exp ss model", a[1, 2]); v("exp ss res", a[2, 2]); v("exp F", a[1, 4]); v("exp p F", a[1, 5])
r <- sort(resid(lin)); cat("lin standardized residuals\n"); print(unname(r / sd(r)))

cat("\nfixture H\n")
x1 <- 1:8; x2 <- c(2, 1, 4, 3, 6, 5, 8, 9); yh <- c(3.1, 3.9, 6.2, 6.8, 9.9, 10.1, 13.8, 15.2)
h <- lm(yh ~ x1 + x2); cf <- summary(h)$coefficients
for (i in 1:3) for (j in 1:4) v(paste("H", rownames(cf)[i], colnames(cf)[j]), cf[i, j])
a <- anova(h); ssr <- sum(a[1:2, 2]); v("H ss regression", ssr); v("H ss res", a[3, 2])
v("H ss total", sum(a[, 2])); f <- (ssr / 2) / a[3, 3]; v("H F", f); v("H p F", pf(f, 2, 5, lower.tail = FALSE))
v("H R", sqrt(summary(h)$r.squared))
e <- resid(h); o <- order(e); cat("H cases by residual\n"); print(unname(o))
cat("H standardized\n"); print(unname(e[o] / sd(e))); m <- length(e)
S2 <- sum(e^2); S3 <- sum(e^3); S4 <- sum(e^4)
v("H skewness", sqrt(m * (m - 1)) / (m - 2) * sqrt(m) * S3 / S2^1.5)
v("H kurtosis", ((m + 1) * (m * S4 / S2^2 - 3) + 6) * (m - 1) / ((m - 2) * (m - 3)))
x1b <- c(x1, 9); yb <- c(yh, 17); h1 <- lm(yb ~ x1b); cf <- summary(h1)$coefficients
v("H1 b", cf[2, 1]); v("H1 t", cf[2, 3]); v("H1 F", anova(h1)[1, 4])

cat("\nfixture I\n")
i1 <- c(3, 4, 2, 5, 4, 3, 5, 2); i2 <- c(2, 4, 3, 5, 3, 3, 4, 1); i3 <- c(3, 5, 2, 4, 5, 2, 5, 3)
I <- cbind(i1, i2, i3); print(cor(I))
alpha <- function(X) { p <- ncol(X); pv <- function(z) mean((z - mean(z))^2)
  p / (p - 1) * (1 - sum(apply(X, 2, pv)) / pv(rowSums(X))) }
v("alpha", alpha(I))
rb <- mean(cor(I)[upper.tri(cor(I))]); v("standardized alpha", 3 * rb / (1 + 2 * rb))
for (j in 1:3) v(paste("alpha without", j), alpha(I[, -j]))
