# The work of the benchmarks in R, on a data frame of the same shape. Prints one line per
# benchmark: its name and the median time in milliseconds.
args <- commandArgs(trailingOnly = TRUE)
reps <- if (length(args) >= 1) as.integer(args[1]) else 5L
sizes <- if (length(args) >= 2) as.numeric(strsplit(args[2], ",")[[1]]) else 10^(3:6)
mintime <- 0.1

# Median over reps of the time per evaluation, each rep repeating until mintime has passed.
timed <- function(f) {
  f()
  per <- numeric(reps)
  for (r in seq_len(reps)) {
    n <- 0L
    start <- proc.time()[["elapsed"]]
    repeat {
      f()
      n <- n + 1L
      el <- proc.time()[["elapsed"]] - start
      if (el >= mintime) break
    }
    per[r] <- el / n
  }
  median(per) * 1000
}

out <- function(name, ms) cat(sprintf("%s\t%.6f\n", name, ms))

set.seed(20261221)
file <- tempfile(fileext = ".rds")
for (n in sizes) {
  s <- paste0("/", format(n, scientific = FALSE))
  z <- rnorm(n, 50, 10)
  z[seq(1, n, by = 10)] <- NA
  df <- data.frame(
    x = rnorm(n, 50, 10), y = 0.01 + rexp(n, 0.1), z = z,
    a = sample.int(100L, n, TRUE) - 1L, b = sample.int(6L, n, TRUE), k = seq_len(n),
    g = factor(sample.int(5L, n, TRUE), levels = 1:5, labels = c("one", "two", "three", "four", "five")),
    h = factor(sample.int(3L, n, TRUE), levels = 1:3, labels = c("one", "two", "three")),
    m = sample.int(32L, n, TRUE) - 1L,
    t = paste0("p", (seq_len(n) - 1L) %% 100000L),
    stringsAsFactors = FALSE)
  cat(sprintf("memory%s\t%.3f\n", s, as.numeric(object.size(df)) / n))
  out(paste0("kws_save", s), timed(function() saveRDS(df, file, compress = FALSE)))
  out(paste0("kws_load", s), timed(function() readRDS(file)))
  size <- file.info(file)$size
  out(paste0("fread", s), timed(function() readBin(file, "raw", size)))
  out(paste0("frequency_table", s), timed(function() table(df$g)))
  out(paste0("cross_table", s), timed(function() table(df$g, df$h)))
  out(paste0("descriptives_with_median", s),
      timed(function() c(length(df$x), mean(df$x), sd(df$x), fivenum(df$x))))
  out(paste0("descriptives_without_median", s),
      timed(function() c(length(df$x), mean(df$x), sd(df$x), min(df$x), max(df$x),
                         quantile(df$x, c(0.25, 0.5, 0.75), type = 6))))
  out(paste0("sort", s), timed(function() df[order(df$x), ]))
  out(paste0("formula_arithmetic", s), timed(function() 2 * df$x + log(df$y)))
  out(paste0("formula_if", s), timed(function() ifelse(df$x > 50 & df$b < 4, df$x - df$z, 0)))
  out(paste0("formula_mean", s), timed(function() rep(mean(df$x), n)))
  out(paste0("formula_squared_deviations", s), timed(function() rep(sum((df$x - mean(df$x))^2), n)))
}
u <- (seq_len(1e6) - 0.5) / 1e6
out("normaalrechts", timed(function() sum(pnorm(8 * u - 4, lower.tail = FALSE))))
out("ZET", timed(function() sum(qnorm(u))))
out("studentrechts", timed(function() sum(pt(8 * u - 4, 10, lower.tail = FALSE))))
out("betai", timed(function() sum(pbeta(u, 2.5, 3.5))))
out("binomkans", timed(function() sum(dbinom(floor(21 * u), 20, 0.3))))
x <- rnorm(1000, 50, 10)
out("bootstrap", timed(function() replicate(10000, mean(sample(x, replace = TRUE)))))
out("bootstrap_one_sample", timed(function() replicate(10000, {
  s <- sample(x, replace = TRUE); c(mean(s), median(s))
})))
xa <- rnorm(500, 50, 10); xb <- rnorm(500, 55, 10)
out("bootstrap_two_samples", timed(function() replicate(10000, {
  a <- sample(xa, replace = TRUE); b <- sample(xb, replace = TRUE)
  c(mean(a) - mean(b), median(a) - median(b))
})))
rx <- rnorm(1000, 50, 10); ry <- 2 * rx + rnorm(1000, 0, 5); nr <- length(rx)
out("bootstrap_regression", timed(function() replicate(10000, {
  i <- sample.int(nr, replace = TRUE); u <- rx[i]; v <- ry[i]
  b <- (nr * sum(u * v) - sum(u) * sum(v)) / (nr * sum(u * u) - sum(u)^2)
  c(mean(v) - b * mean(u), b)
})))
w <- c(xa, xb)
out("reshuffle", timed(function() replicate(10000, {
  p <- sample(w); c(mean(p[1:500]) - mean(p[501:1000]), median(p[1:500]) - median(p[501:1000]))
})))
px <- rnorm(1e5, 50, 10); py <- rnorm(1e5, 50, 10) * 2; np <- length(px)
out("many_samples", timed(function() replicate(10000, {
  i <- sample.int(np, 100); c(mean(px[i]), median(px[i]), sd(px[i]), mean(py[i]), median(py[i]), sd(py[i]))
})))
unlink(file)
