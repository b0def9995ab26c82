# Reference values of the one-way analysis of variance: aov, kruskal.test, TukeyHSD, and Levene's
# test as the ANOVA of the absolute deviations from the group mean (or median).
# Run with: Rscript anova.R > anova.txt   (the tests hold the printed values; they never need R)
options(digits = 10)
toon <- function(naam, x, g) {
  g <- factor(g)
  cat("==", naam, "\n")
  a <- summary(aov(x ~ g))[[1]]
  print(a)
  print(kruskal.test(x, g))
  print(TukeyHSD(aov(x ~ g)))
  for (centre in c("mean", "median")) {
    c <- ave(x, g, FUN = if (centre == "mean") mean else median)
    l <- summary(aov(abs(x - c) ~ g))[[1]]
    cat("Levene", centre, "F", l[1, "F value"], "p", l[1, "Pr(>F)"], "df", l[1, "Df"], l[2, "Df"], "\n")
  }
}
toon("B", c(4, 5, 9, 6, 7, 8, 12, 9, 10, 11, 12, 18), rep(c("A", "B", "C"), c(3, 4, 5)))
toon("drie", c(3, 5, 4, 6, 8, 7, 9, 10, 12), rep(c("a", "b", "c"), c(2, 3, 4)))
x <- c(1, 2, 4, 5, 6, 9, 10); g <- rep(c("p", "q"), c(3, 4))
toon("twee", x, g)
print(t.test(x ~ g, var.equal = TRUE))
toon("walk", c(9, 10, 11, 10, 11, 12, 19, 20, 21), rep(c("a", "b", "c"), c(3, 3, 3)))
cat("asis F p", pf(2.312684, 3, 8, lower.tail = FALSE), "chisq3", pchisq(5.6429871, 3, lower.tail = FALSE), "\n")
