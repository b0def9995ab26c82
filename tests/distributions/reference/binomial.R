# Reference values of binomiaal_test.cpp; run with Rscript, the output is pasted into the test.
cat(sprintf("%.17g", pbinom(0:10, 10, 0.3)), "\n")
cat(sprintf("%.17g", dbinom(0:10, 10, 0.3)), "\n")
cat(qbinom(c(0.25,0.5,0.75),10,0.3), "\n")
cat(sprintf("%.17g", dbinom(0:30, 1000, 0.01)), "\n")
