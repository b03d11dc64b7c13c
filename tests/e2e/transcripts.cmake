# Each transcript: tests/e2e/NAME.in (the answers), NAME.out (the whole
# standard output), and the exit status.
add_transcript_test(product_choice 0)
add_transcript_test(product_choice_retried 0)
add_transcript_test(input_closed 1)
