# The reference values of the resampling tests, computed once; the tests hold the printed
# numbers and never need R. Run: Rscript tests/resampling/referenties.R
p <- function(name, x) cat(sprintf("%-40s %.7f\n", name, x))

# Parsing: A 1 2 3 4.5 6, B 7 8 10.25
a <- c(1, 2, 3, 4.5, 6); b <- c(7, 8, 10.25)
p("mean A", mean(a)); p("mean B", mean(b)); p("median A", median(a)); p("median B", median(b))
p("pooled t", t.test(a, b, var.equal = TRUE)$statistic)
v <- ((length(a) - 1) * var(a) + (length(b) - 1) * var(b)) / (length(a) + length(b) - 2)
p("difference over pooled sd alone", (mean(a) - mean(b)) / sqrt(v))
# one value in A: the pooled variance is B's alone
a1 <- 4
p("pooled t, one value in A", (a1 - mean(b)) / sqrt(var(b) * (1 + 1 / length(b))))

# Reshuffles: the exact permutation distribution over all splits
A <- c(3.1, 4.5, 2.2, 5.8, 4.0); B <- c(5.1, 6.3, 4.4, 7.0, 5.5, 6.1); w <- c(A, B)
obs <- mean(A) - mean(B); obsm <- median(A) - median(B)
sp <- combn(length(w), length(A))
d <- apply(sp, 2, function(i) mean(w[i]) - mean(w[-i]))
dm <- apply(sp, 2, function(i) median(w[i]) - median(w[-i]))
p("splits", ncol(sp)); p("observed difference", obs); p("observed median difference", obsm)
p("P(d <= observed)", mean(d <= obs + 1e-9)); p("P(dm <= observed)", mean(dm <= obsm + 1e-9))
p("mean of d", mean(d)); p("sd of d over the splits", sqrt(mean((d - mean(d))^2)))

# One sample: exact bootstrap values
x <- c(12.1, 14.3, 9.8, 11.0, 15.6, 13.2, 10.4, 12.9, 16.8, 11.7, 13.9); n <- length(x)
p("mean x", mean(x)); p("median x", median(x))
p("bootstrap sd of the mean", sqrt(sum((x - mean(x))^2) / n) / sqrt(n))
k <- function(v) sum(sort(x) <= v)
p("P(median <= 12.1)", 1 - pbinom((n + 1) / 2 - 1, n, k(12.1) / n))
p("P(median <= 11.0)", 1 - pbinom((n + 1) / 2 - 1, n, k(11.0) / n))
set.seed(1)
m <- replicate(1e6, mean(sample(x, replace = TRUE)))
p("2.5 % bound of the means * 11", quantile(m, 0.025, type = 1) * 11)
p("97.5 % bound of the means * 11", quantile(m, 0.975, type = 1) * 11)

# Two samples
B2 <- c(14.2, 15.9, 13.1, 16.4, 15.0, 17.3, 14.8)
p("difference of means", mean(x) - mean(B2))
p("bootstrap sd of the difference", sqrt(sum((x - mean(x))^2) / n^2 + sum((B2 - mean(B2))^2) / length(B2)^2))
set.seed(2)
dd <- replicate(1e6, mean(sample(x, replace = TRUE)) - mean(sample(B2, replace = TRUE)))
p("2.5 % bound of the differences", quantile(dd, 0.025, type = 1))
p("97.5 % bound of the differences", quantile(dd, 0.975, type = 1))

# Regression
rx <- 1:8; ry <- c(1.9, 3.2, 3.8, 5.1, 5.7, 7.3, 7.6, 9.4)
f <- coef(lm(ry ~ rx)); p("constant", f[1]); p("slope", f[2])
set.seed(3)
s <- replicate(1e6, {
  i <- sample.int(8, replace = TRUE); u <- rx[i]; v <- ry[i]
  den <- 8 * sum(u * u) - sum(u)^2
  if (den == 0) NA else (8 * sum(u * v) - sum(u) * sum(v)) / den
})
p("P(slope <= observed)", mean(s <= f[2] + 1e-9, na.rm = TRUE))

# The alternative test: n 50, p0 0.3, p1 0.45, line 20 (X >= 20 rejects), and the defaults
n <- 50
p("sd at 0.3", sqrt(n * 0.3 * 0.7)); p("sd at 0.45", sqrt(n * 0.45 * 0.55))
p("P(X = 15 | 0.3)", dbinom(15, n, 0.3)); p("P(X = 16 | 0.3)", dbinom(16, n, 0.3))
p("P(X = 22 | 0.45)", dbinom(22, n, 0.45)); p("P(X = 15 | 0.45)", dbinom(15, n, 0.45))
p("P(X < 20 | 0.3)", pbinom(19, n, 0.3)); p("P(X < 20 | 0.45)", pbinom(19, n, 0.45))
p("P(X = 60 | 100, 0.6)", dbinom(60, 100, 0.6))
p("P(X >= 58 | 100, 0.5)", 1 - pbinom(57, 100, 0.5)); p("P(X <= 57 | 100, 0.6)", pbinom(57, 100, 0.6))
p("P(X = 6 | 20, 0.3)", dbinom(6, 20, 0.3)); p("P(X = 9 | 15, 0.6)", dbinom(9, 15, 0.6))
p("P(X = 30 | 30, 0.99)", dbinom(30, 30, 0.99)); p("P(X = 0 | 30, 0.02)", dbinom(0, 30, 0.02))
# Proportion sampling: 200 squares from 1000 of which 375 blue; classes <= 64, 65..85, >= 86
N <- 1000; K <- 375; n <- 200
cat("dhyper", sprintf("%.10f", c(phyper(64, K, N - K, n), dhyper(65:85, K, N - K, n),
                               phyper(85, K, N - K, n, lower.tail = FALSE))), "\n")
cat("dbinom", sprintf("%.10f", c(pbinom(64, n, K / N), dbinom(65:85, n, K / N),
                               pbinom(85, n, K / N, lower.tail = FALSE))), "\n")
p("hypergeometric variance", n * (K / N) * (1 - K / N) * (N - n) / (N - 1))
p("binomial variance", n * (K / N) * (1 - K / N))
