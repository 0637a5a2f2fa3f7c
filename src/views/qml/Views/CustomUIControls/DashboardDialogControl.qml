// The dashboard's band of the service's dashboard dialog.
DialogBand {
    objectName: "dashboardDialogControl"
}
