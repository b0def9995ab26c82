# Reference values of the confidence-interval simulation: quantiles, exact and Wilson bounds, and
# the exact coverage of the proportion rule (exact bounds for k < 10 or n - k < 10 when n >= 20,
# for every k when n < 20; Wilson otherwise).
a <- 0.05
cat(sprintf("%.7f %.7f %.7f\n", qnorm(a / 2), qt(1 - a / 2, 19), qt(0.995, 4)))
cp <- function(k, n) c(if (k == 0) 0 else qbeta(a / 2, k, n - k + 1),
                       if (k == n) 1 else qbeta(1 - a / 2, k + 1, n - k))
wilson <- function(k, n) {
  z <- qnorm(1 - a / 2); m <- k / n
  c <- m + z^2 / (2 * n); h <- z * sqrt(m * (1 - m) / n + z^2 / (4 * n^2)); d <- 1 + z^2 / n
  c((c - h) / d, (c + h) / d)
}
regel <- function(k, n) if (n < 20 || k < 10 || n - k < 10) cp(k, n) else wilson(k, n)
for (g in list(c(95, 100), c(0, 10), c(3, 10), c(50, 100), c(2, 40)))
  cat(g[1], g[2], sprintf("%.7f", regel(g[1], g[2])), "\n")
dekking <- function(n, p) sum(sapply(0:n, function(k) { r <- regel(k, n); if (r[1] <= p && p <= r[2]) dbinom(k, n, p) else 0 }))
cat(sprintf("%.7f %.7f\n", dekking(30, 0.3), dekking(10, 0.3)))
# The share of t intervals built on the divisor n that hold the mean, n = 5.
cat(sprintf("%.4f\n", 2 * pt(qt(0.975, 4) * sqrt(4 / 5), 4) - 1))
