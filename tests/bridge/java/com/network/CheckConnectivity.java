package com.network;

import org.fennora.standin.Calls;

// Stands in for the phone's connectivity class, at the path the bridge names.
public final class CheckConnectivity {
    public static boolean connected = false;

    private CheckConnectivity() {}

    public static boolean getConnectivityState(String what) {
        Calls.record("getConnectivityState", what);
        return connected;
    }
}
