# Each transcript: tests/e2e/NAME.in (the answers), NAME.out (the whole
# standard output), and the exit status.
