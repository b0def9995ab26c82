# Reference values of the two-population window's bar kinds, integrated numerically from the
# step density on bars of width 0.5 over 0..40.5 (bar 80 is 0). Run with Rscript.
vorm <- function(h) {
  h <- c(h, 0)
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
  c(mean = m, sd = sqrt(v), var = v, skew = s3 / v^1.5)
}
i <- 0:79
print(round(kentallen(exp(-i / 20) - exp(-(i + 1) / 20)), 2))
print(round(kentallen(rep(0.0125, 80)), 2))
