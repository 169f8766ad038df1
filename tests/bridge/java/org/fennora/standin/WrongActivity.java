package org.fennora.standin;

// The right names with the wrong signatures: none of them may be called.
public final class WrongActivity {
    private WrongActivity() {}

    public static boolean openFlueey(String event) {
        Calls.record("openFlueey", event);
        return true;
    }

    public static void openVideoObbFile(Object video) {
        Calls.record("openVideoObbFile", String.valueOf(video));
    }

    public static void downloadExpansionFiles() {
        Calls.record("downloadExpansionFiles", "");
    }

    public void openURL(String address) {
        Calls.record("openURL", address);
    }

    public static long getProductVersionCode(String what) {
        Calls.record("getProductVersionCode", what);
        return 7;
    }

    public static int getConnectivityState(String what) {
        Calls.record("getConnectivityState", what);
        return 1;
    }
}
