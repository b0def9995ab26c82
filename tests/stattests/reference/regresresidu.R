# Reference values of the residual-plot lesson: one fixed sample with every control away from 0.
# Run: Rscript regresresidu.R
i <- 0:50
z <- sin(1.3 * i + 0.4) * 1.5 - 0.2 * cos(0.37 * i)
phi <- 0.3
beta0 <- 60; beta1 <- 3; sigma <- 10
q <- 20 / 350; A <- 30; a <- 40 / 20 + 1; cc <- 10 / 20 + 1; rho <- 50 / 100
k1 <- (1 / a + a - 2) / 1250; m1 <- (a - 1 / a - 2500 * k1) / 50
f1 <- k1 * i^2 + m1 * i + 1 / a
k2 <- (cc + 1 / cc - 2) / 1250; m2 <- (1 / cc - cc - 2500 * k2) / 50
f2 <- k2 * i^2 + m2 * i + cc
e <- numeric(51); e[1] <- z[1]
for (k in 2:51) e[k] <- rho * e[k - 1] + z[k]
y <- beta0 + beta1 * i + sigma * e * f1 * f2 + q * (i - 25)^2 + A * sin(4 * pi * i / 50 - phi)
fit <- lm(y ~ i)
res <- residuals(fit)
n <- 51; sse <- sum(res^2)
g2 <- n * sum(res^4) / sse^2 - 3
out <- c(y0 = y[1], y50 = y[51],
         b0 = coef(fit)[[1]], b1 = coef(fit)[[2]], r = cor(i, y), s = summary(fit)$sigma,
         sb0 = coef(summary(fit))[1, 2], sb1 = coef(summary(fit))[2, 2],
         dw = sum(diff(res)^2) / sse,
         skew = sqrt(n * (n - 1)) / (n - 2) * sqrt(n) * sum(res^3) / sse^1.5,
         kurt = ((n + 1) * g2 + 6) * (n - 1) / ((n - 2) * (n - 3)))
print(format(out, digits = 15))
