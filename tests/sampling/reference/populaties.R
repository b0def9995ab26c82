# Reference values of the sampling window's populations and tests. The shaped populations are
# step densities on bars of width 0.5 over 0..40.5; their moments are integrated numerically
# and their quartiles found with uniroot on the integrated density, independently of the
# closed forms the program uses. Run with Rscript; the tests hold the printed values.
links <- c(3, 3, 4, 4, 4, 5, 5, 5, 6, 6, 6, 7, 7, 7, 8, 8, 8, 9, 9, 10, 10, 11, 11, 12, 12, 13,
           13, 14, 14, 15, 16, 17, 19, 21, 23, 25, 27, 29, 31, 33, 35, 38, 41, 44, 46, 52, 58, 64,
           70, 84, 92, 100, 108, 116, 125, 134, 143, 152, 162, 172, 182, 187, 191, 193, 196, 196,
           195, 193, 191, 182, 172, 162, 152, 143, 129, 115, 101, 82, 60, 40)
vorm <- function(h) {
  h <- c(h, 0)                       # bar 80 is 0
  d <- h / sum(h) * 2
  function(x) ifelse(x < 0 | x >= 40.5, 0, d[pmin(floor(x * 2), 80) + 1])
}
kentallen <- function(h) {
  f <- vorm(h)
  knik <- seq(0, 40.5, by = 0.5)
  int <- function(g) sum(sapply(seq_len(length(knik) - 1), function(i)
    integrate(g, knik[i], knik[i + 1])$value))
  m <- int(function(x) x * f(x))
  v <- int(function(x) (x - m)^2 * f(x))
  s3 <- int(function(x) (x - m)^3 * f(x))
  F <- function(q) int(function(x) f(x) * (x <= q))
  kw <- function(p) uniroot(function(q) F(q) - p, c(0, 40.5), tol = 1e-10)$root
  c(mean = m, sd = sqrt(v), var = v, skew = s3 / v^1.5, iqr = kw(0.75) - kw(0.25))
}
options(digits = 10)
print(round(kentallen(links), 2))
print(round(kentallen(rev(links)), 2))

# Parametric populations.
print(c(sqrt(35 / 12), 1 / 0.5, log(2) / 0.5, qexp(0.25, 0.5), qexp(0.75, 0.5), qnorm(0.25)))
# Test limits.
print(c(qt(0.975, 5), 9 + 3 * sqrt(18), 9 - 3 * sqrt(18)))
