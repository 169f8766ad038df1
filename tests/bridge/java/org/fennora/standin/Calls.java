package org.fennora.standin;

// What the stand-ins received, one "method argument" line per call, for the test to take.
public final class Calls {
    private static final StringBuilder received = new StringBuilder();

    private Calls() {}

    public static synchronized void record(String method, String argument) {
        received.append(method).append(' ').append(argument).append('\n');
    }

    public static synchronized String take() {
        String all = received.toString();
        received.setLength(0);
        return all;
    }
}
