# Writes OUT: SOURCE with the fault of FAULT (a file setting FROM and TO) put in. Fails when the
# code to change is no longer in the source, so a planted fault never silently plants nothing.
file(READ ${SOURCE} text)
include(${FAULT})
string(FIND "${text}" "${FROM}" at)
if(at EQUAL -1)
  message(FATAL_ERROR "${FAULT}: the code it changes is no longer in ${SOURCE}")
endif()
string(REPLACE "${FROM}" "${TO}" text "${text}")
file(WRITE ${OUT} "${text}")
