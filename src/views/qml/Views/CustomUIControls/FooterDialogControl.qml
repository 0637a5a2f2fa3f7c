// The band of the service's footer dialog above the main page's footer.
DialogBand {
    objectName: "footerDialogControl"
}
