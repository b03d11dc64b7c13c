# Each transcript: tests/e2e/NAME.in (the answers), NAME.out (the whole
# standard output), and the exit status.
add_transcript_test(typical_run 0)
add_transcript_test(lane_rate_10 0)
add_transcript_test(dual_link 0)
add_transcript_test(no_fine_then_restart 0)
add_transcript_test(transmit_only_without_modes 0)
add_transcript_test(receive_only_without_modes 0)
add_transcript_test(receive_only 0)
add_transcript_test(no_channels 0)
add_transcript_test(wrong_answers 0)
add_transcript_test(input_closed 1)
# The worked case and the wrong answers again, typed in a Windows console.
add_transcript_test(typical_run 0 CRLF)
add_transcript_test(wrong_answers 0 CRLF)
