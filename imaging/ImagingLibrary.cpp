// The bitmap toolkit; its operations each live in a file of their own.
