package org.fennora.standin;

// A host class without any of the methods the bridge asks for.
public final class EmptyActivity {
    private EmptyActivity() {}
}
