# Two-factor analysis of the fixed observations of anovamodellen_test.cpp, I = 4, J = 3, n = 10:
# x(i, j, m) = 50 + ((7 i + 3 j + 11 m + i j m) mod 17) - 8 + 1.5 i - 1.25 j + 3 [i = j].
# Prints the three F values and their right-tail p-values.
d <- expand.grid(m = 0:9, j = 0:2, i = 0:3)
d$x <- 50 + ((7 * d$i + 3 * d$j + 11 * d$m + d$i * d$j * d$m) %% 17) - 8 + 1.5 * d$i - 1.25 * d$j + 3 * (d$i == d$j)
a <- summary(aov(x ~ factor(i) * factor(j), data = d))[[1]]
print(a, digits = 12)
cat(sprintf("%.12g\n", a[["F value"]][1:3]))
cat(sprintf("%.12g\n", pf(a[["F value"]][1:3], a[["Df"]][1:3], a[["Df"]][4], lower.tail = FALSE)))
