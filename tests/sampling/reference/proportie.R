# Reference values of the proportion window's intervals and run. Run with Rscript; the tests
# hold the printed values.
options(digits = 10)
# Exact bounds of 3 blue of 10 at 95 %.
print(c(qbeta(0.025, 3, 8), qbeta(0.975, 4, 7)))
# The normal approximation of 100 blue of 200, with replacement and from N = 1000 without.
z <- qnorm(0.975)
h <- z * sqrt(0.25 / 200)
print(c(0.5 - h, 0.5 + h))
f <- (1000 - 200) / 999
print(c(0.5 - h * sqrt(f), 0.5 + h * sqrt(f)))
print(qnorm(0.995))
# Coverage of the interval of n = 50 samples for p = 0.3: the chance of the counts whose
# interval holds 0.3.
houdt <- function(f) {
  k <- 0:50; ph <- k / 50
  h <- z * sqrt(f * ph * (1 - ph) / 50)
  (ph - h <= 0.3) & (0.3 <= ph + h)
}
print(sum(dbinom(0:50, 50, 0.3)[houdt(1)]))
print(sum(dhyper(0:50, 300, 700, 50)[houdt((1000 - 50) / 999)]))
