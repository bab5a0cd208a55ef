    3    1    0    0                                                            Line 1 : ICOM, IUNITS, KYL, ib_ComputeKmatrix_1T0F
    1                                                                           Line 2 : Total number of sections
    4                                                                           Line 3 : Total number of axial thrusts for LRFD
  125            0.3750000E+03  0.9738541E+04                                   Line 4 : Num. M-EI-Crv Points, Axial Thrust Load (kips), Nom. Moment Cap. (in-kips)
  0.2185541E+03  0.3496865E+09  0.6250000E-06                                   Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=1
  0.4370963E+03  0.3496770E+09  0.1250000E-05                                   Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=2
  0.6556270E+03  0.3496677E+09  0.1875000E-05                                   Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=3
  0.8741402E+03  0.3496561E+09  0.2500000E-05                                   Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=4
  0.1092630E+04  0.3496417E+09  0.3125000E-05                                   Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=5
  0.1311091E+04  0.3496243E+09  0.3750000E-05                                   Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=6
  0.1529517E+04  0.3496040E+09  0.4375000E-05                                   Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=7
  0.1747902E+04  0.3495805E+09  0.5000000E-05                                   Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=8
  0.1966179E+04  0.3495429E+09  0.5625000E-05                                   Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=9
  0.2184159E+04  0.3494654E+09  0.6250000E-05                                   Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=10
  0.2401678E+04  0.3493350E+09  0.6875000E-05                                   Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=11
  0.2618620E+04  0.3491493E+09  0.7500000E-05                                   Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=12
  0.2834902E+04  0.3489110E+09  0.8125000E-05                                   Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=13
  0.3050467E+04  0.3486248E+09  0.8750000E-05                                   Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=14
  0.3265276E+04  0.3482961E+09  0.9375000E-05                                   Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=15
  0.3479299E+04  0.3479299E+09  0.1000000E-04                                   Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=16
  0.3692514E+04  0.3475308E+09  0.1062500E-04                                   Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=17
  0.3904909E+04  0.3471030E+09  0.1125000E-04                                   Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=18
  0.3904909E+04  0.3288344E+09  0.1187500E-04                                   Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=19
  0.3904909E+04  0.3123927E+09  0.1250000E-04                                   Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=20
  0.3904909E+04  0.2975168E+09  0.1312500E-04                                   Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=21
  0.3904909E+04  0.2839934E+09  0.1375000E-04                                   Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=22
  0.3904909E+04  0.2716458E+09  0.1437500E-04                                   Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=23
  0.3904909E+04  0.2603272E+09  0.1500000E-04                                   Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=24
  0.3904909E+04  0.2499141E+09  0.1562500E-04                                   Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=25
  0.3904909E+04  0.2403021E+09  0.1625000E-04                                   Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=26
  0.3904909E+04  0.2314020E+09  0.1687500E-04                                   Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=27
  0.3904909E+04  0.2231376E+09  0.1750000E-04                                   Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=28
  0.3904909E+04  0.2154432E+09  0.1812500E-04                                   Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=29
  0.3932308E+04  0.2097231E+09  0.1875000E-04                                   Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=30
  0.3985118E+04  0.2056835E+09  0.1937500E-04                                   Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=31
  0.4036653E+04  0.2018326E+09  0.2000000E-04                                   Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=32
  0.4087243E+04  0.1981694E+09  0.2062500E-04                                   Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=33
  0.4136056E+04  0.1946379E+09  0.2125000E-04                                   Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=34
  0.4184083E+04  0.1912724E+09  0.2187500E-04                                   Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=35
  0.4231025E+04  0.1880455E+09  0.2250000E-04                                   Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=36
  0.4276884E+04  0.1849463E+09  0.2312500E-04                                   Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=37
  0.4322061E+04  0.1819815E+09  0.2375000E-04                                   Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=38
  0.4366172E+04  0.1791250E+09  0.2437500E-04                                   Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=39
  0.4452481E+04  0.1737553E+09  0.2562500E-04                                   Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=40
  0.4536220E+04  0.1687896E+09  0.2687500E-04                                   Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=41
  0.4617366E+04  0.1641730E+09  0.2812500E-04                                   Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=42
  0.4696099E+04  0.1598672E+09  0.2937500E-04                                   Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=43
  0.4773154E+04  0.1558581E+09  0.3062500E-04                                   Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=44
  0.4848806E+04  0.1521194E+09  0.3187500E-04                                   Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=45
  0.4922133E+04  0.1485927E+09  0.3312500E-04                                   Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=46
  0.4994646E+04  0.1452988E+09  0.3437500E-04                                   Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=47
  0.5065527E+04  0.1421902E+09  0.3562500E-04                                   Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=48
  0.5135460E+04  0.1392667E+09  0.3687500E-04                                   Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=49
  0.5204154E+04  0.1365024E+09  0.3812500E-04                                   Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=50
  0.5272106E+04  0.1338947E+09  0.3937500E-04                                   Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=51
  0.5338783E+04  0.1314162E+09  0.4062500E-04                                   Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=52
  0.5405304E+04  0.1290819E+09  0.4187500E-04                                   Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=53
  0.5470131E+04  0.1268436E+09  0.4312500E-04                                   Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=54
  0.5534845E+04  0.1247289E+09  0.4437500E-04                                   Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=55
  0.5598856E+04  0.1227146E+09  0.4562500E-04                                   Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=56
  0.5661883E+04  0.1207868E+09  0.4687500E-04                                   Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=57
  0.5724803E+04  0.1189569E+09  0.4812500E-04                                   Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=58
  0.5787053E+04  0.1172061E+09  0.4937500E-04                                   Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=59
  0.5848443E+04  0.1155248E+09  0.5062500E-04                                   Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=60
  0.5909730E+04  0.1139225E+09  0.5187500E-04                                   Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=61
  0.5970890E+04  0.1123932E+09  0.5312500E-04                                   Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=62
  0.6030798E+04  0.1109112E+09  0.5437500E-04                                   Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=63
  0.6090607E+04  0.1094941E+09  0.5562500E-04                                   Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=64
  0.6150315E+04  0.1081374E+09  0.5687500E-04                                   Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=65
  0.6209841E+04  0.1068360E+09  0.5812500E-04                                   Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=66
  0.6268320E+04  0.1055717E+09  0.5937500E-04                                   Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=67
  0.6326702E+04  0.1043580E+09  0.6062500E-04                                   Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=68
  0.6384986E+04  0.1031917E+09  0.6187500E-04                                   Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=69
  0.6443173E+04  0.1020701E+09  0.6312500E-04                                   Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=70
  0.6500845E+04  0.1009840E+09  0.6437500E-04                                   Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=71
  0.6557947E+04  0.9993062E+08  0.6562500E-04                                   Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=72
  0.6614956E+04  0.9891522E+08  0.6687500E-04                                   Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=73
  0.6671870E+04  0.9793570E+08  0.6812500E-04                                   Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=74
  0.6728689E+04  0.9699010E+08  0.6937500E-04                                   Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=75
  0.6785412E+04  0.9607663E+08  0.7062500E-04                                   Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=76
  0.6841286E+04  0.9518311E+08  0.7187500E-04                                   Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=77
  0.6897066E+04  0.9431885E+08  0.7312500E-04                                   Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=78
  0.6952754E+04  0.9348241E+08  0.7437500E-04                                   Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=79
  0.7174340E+04  0.9038539E+08  0.7937500E-04                                   Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=80
  0.7392185E+04  0.8761108E+08  0.8437500E-04                                   Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=81
  0.7608486E+04  0.8512991E+08  0.8937500E-04                                   Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=82
  0.7821408E+04  0.8287584E+08  0.9437500E-04                                   Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=83
  0.8032885E+04  0.8083406E+08  0.9937500E-04                                   Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=84
  0.8210152E+04  0.7866014E+08  0.1043750E-03                                   Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=85
  0.8325349E+04  0.7611748E+08  0.1093750E-03                                   Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=86
  0.8439592E+04  0.7378878E+08  0.1143750E-03                                   Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=87
  0.8551143E+04  0.7163261E+08  0.1193750E-03                                   Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=88
  0.8661372E+04  0.6963917E+08  0.1243750E-03                                   Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=89
  0.8770651E+04  0.6779247E+08  0.1293750E-03                                   Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=90
  0.8855130E+04  0.6589864E+08  0.1343750E-03                                   Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=91
  0.8903443E+04  0.6388120E+08  0.1393750E-03                                   Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=92
  0.8948913E+04  0.6198381E+08  0.1443750E-03                                   Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=93
  0.8993093E+04  0.6020481E+08  0.1493750E-03                                   Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=94
  0.9035136E+04  0.5852720E+08  0.1543750E-03                                   Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=95
  0.9076614E+04  0.5695130E+08  0.1593750E-03                                   Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=96
  0.9117511E+04  0.5546775E+08  0.1643750E-03                                   Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=97
  0.9157231E+04  0.5406483E+08  0.1693750E-03                                   Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=98
  0.9195174E+04  0.5273218E+08  0.1743750E-03                                   Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=99
  0.9232554E+04  0.5147069E+08  0.1793750E-03                                   Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=100
  0.9269359E+04  0.5027449E+08  0.1843750E-03                                   Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=101
  0.9305573E+04  0.4913834E+08  0.1893750E-03                                   Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=102
  0.9340977E+04  0.4805647E+08  0.1943750E-03                                   Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=103
  0.9374571E+04  0.4701979E+08  0.1993750E-03                                   Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=104
  0.9407618E+04  0.4603116E+08  0.2043750E-03                                   Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=105
  0.9439907E+04  0.4508612E+08  0.2093750E-03                                   Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=106
  0.9471690E+04  0.4418281E+08  0.2143750E-03                                   Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=107
  0.9502731E+04  0.4331729E+08  0.2193750E-03                                   Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=108
  0.9533262E+04  0.4248808E+08  0.2243750E-03                                   Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=109
  0.9563184E+04  0.4169236E+08  0.2293750E-03                                   Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=110
  0.9591130E+04  0.4092216E+08  0.2343750E-03                                   Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=111
  0.9615649E+04  0.4016981E+08  0.2393750E-03                                   Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=112
  0.9633416E+04  0.3942063E+08  0.2443750E-03                                   Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=113
  0.9644934E+04  0.3867643E+08  0.2493750E-03                                   Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=114
  0.9653298E+04  0.3794908E+08  0.2543750E-03                                   Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=115
  0.9660586E+04  0.3724563E+08  0.2593750E-03                                   Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=116
  0.9667522E+04  0.3656746E+08  0.2643750E-03                                   Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=117
  0.9674292E+04  0.3591384E+08  0.2693750E-03                                   Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=118
  0.9680823E+04  0.3528318E+08  0.2743750E-03                                   Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=119
  0.9710373E+04  0.3190266E+08  0.3043750E-03                                   Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=120
  0.9734464E+04  0.2911241E+08  0.3343750E-03                                   Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=121
  0.9751036E+04  0.2676099E+08  0.3643750E-03                                   Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=122
  0.9764806E+04  0.2476021E+08  0.3943750E-03                                   Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=123
  0.9776013E+04  0.2303626E+08  0.4243750E-03                                   Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=124
  0.9783171E+04  0.2153105E+08  0.4543750E-03                                   Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#=125
  124            0.4500000E+03  0.1051431E+05                                   Line 4 : Num. M-EI-Crv Points, Axial Thrust Load (kips), Nom. Moment Cap. (in-kips)
  0.2165263E+03  0.3464420E+09  0.6250000E-06                                   Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=1
  0.4330394E+03  0.3464315E+09  0.1250000E-05                                   Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=2
  0.6495409E+03  0.3464218E+09  0.1875000E-05                                   Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=3
  0.8660248E+03  0.3464099E+09  0.2500000E-05                                   Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=4
  0.1082485E+04  0.3463953E+09  0.3125000E-05                                   Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=5
  0.1298916E+04  0.3463777E+09  0.3750000E-05                                   Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=6
  0.1515312E+04  0.3463571E+09  0.4375000E-05                                   Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=7
  0.1731667E+04  0.3463334E+09  0.5000000E-05                                   Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=8
  0.1947975E+04  0.3463067E+09  0.5625000E-05                                   Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=9
  0.2164223E+04  0.3462757E+09  0.6250000E-05                                   Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=10
  0.2380309E+04  0.3462268E+09  0.6875000E-05                                   Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=11
  0.2596068E+04  0.3461424E+09  0.7500000E-05                                   Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=12
  0.2811365E+04  0.3460142E+09  0.8125000E-05                                   Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=13
  0.3026102E+04  0.3458403E+09  0.8750000E-05                                   Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=14
  0.3240204E+04  0.3456217E+09  0.9375000E-05                                   Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=15
  0.3453614E+04  0.3453614E+09  0.1000000E-04                                   Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=16
  0.3666292E+04  0.3450628E+09  0.1062500E-04                                   Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=17
  0.3878208E+04  0.3447296E+09  0.1125000E-04                                   Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=18
  0.4089336E+04  0.3443651E+09  0.1187500E-04                                   Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=19
  0.4089336E+04  0.3271469E+09  0.1250000E-04                                   Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=20
  0.4089336E+04  0.3115685E+09  0.1312500E-04                                   Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=21
  0.4089336E+04  0.2974063E+09  0.1375000E-04                                   Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=22
  0.4089336E+04  0.2844756E+09  0.1437500E-04                                   Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=23
  0.4089336E+04  0.2726224E+09  0.1500000E-04                                   Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=24
  0.4089336E+04  0.2617175E+09  0.1562500E-04                                   Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=25
  0.4089336E+04  0.2516514E+09  0.1625000E-04                                   Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=26
  0.4139887E+04  0.2453267E+09  0.1687500E-04                                   Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=27
  0.4208611E+04  0.2404921E+09  0.1750000E-04                                   Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=28
  0.4274818E+04  0.2358520E+09  0.1812500E-04                                   Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=29
  0.4338843E+04  0.2314049E+09  0.1875000E-04                                   Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=30
  0.4400944E+04  0.2271455E+09  0.1937500E-04                                   Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=31
  0.4461374E+04  0.2230687E+09  0.2000000E-04                                   Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=32
  0.4519808E+04  0.2191422E+09  0.2062500E-04                                   Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=33
  0.4576513E+04  0.2153653E+09  0.2125000E-04                                   Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=34
  0.4632124E+04  0.2117543E+09  0.2187500E-04                                   Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=35
  0.4686016E+04  0.2082674E+09  0.2250000E-04                                   Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=36
  0.4738668E+04  0.2049154E+09  0.2312500E-04                                   Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=37
  0.4790418E+04  0.2017018E+09  0.2375000E-04                                   Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=38
  0.4840525E+04  0.1985857E+09  0.2437500E-04                                   Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=39
  0.4938199E+04  0.1927102E+09  0.2562500E-04                                   Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=40
  0.5032174E+04  0.1872437E+09  0.2687500E-04                                   Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=41
  0.5122923E+04  0.1821484E+09  0.2812500E-04                                   Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=42
  0.5210914E+04  0.1773928E+09  0.2937500E-04                                   Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=43
  0.5296149E+04  0.1729355E+09  0.3062500E-04                                   Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=44
  0.5378925E+04  0.1687506E+09  0.3187500E-04                                   Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=45
  0.5459975E+04  0.1648294E+09  0.3312500E-04                                   Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=46
  0.5539222E+04  0.1611410E+09  0.3437500E-04                                   Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=47
  0.5616204E+04  0.1576478E+09  0.3562500E-04                                   Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=48
  0.5692336E+04  0.1543684E+09  0.3687500E-04                                   Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=49
  0.5766220E+04  0.1512451E+09  0.3812500E-04                                   Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=50
  0.5839479E+04  0.1483042E+09  0.3937500E-04                                   Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=51
  0.5910882E+04  0.1454986E+09  0.4062500E-04                                   Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=52
  0.5981900E+04  0.1428513E+09  0.4187500E-04                                   Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=53
  0.6051003E+04  0.1403131E+09  0.4312500E-04                                   Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=54
  0.6119970E+04  0.1379148E+09  0.4437500E-04                                   Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=55
  0.6187342E+04  0.1356130E+09  0.4562500E-04                                   Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=56
  0.6254189E+04  0.1334227E+09  0.4687500E-04                                   Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=57
  0.6320606E+04  0.1313373E+09  0.4812500E-04                                   Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=58
  0.6385501E+04  0.1293266E+09  0.4937500E-04                                   Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=59
  0.6450269E+04  0.1274127E+09  0.5062500E-04                                   Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=60
  0.6514547E+04  0.1255816E+09  0.5187500E-04                                   Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=61
  0.6577533E+04  0.1238124E+09  0.5312500E-04                                   Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=62
  0.6640397E+04  0.1221222E+09  0.5437500E-04                                   Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=63
  0.6703138E+04  0.1205059E+09  0.5562500E-04                                   Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=64
  0.6764510E+04  0.1189364E+09  0.5687500E-04                                   Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=65
  0.6825636E+04  0.1174303E+09  0.5812500E-04                                   Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=66
  0.6886644E+04  0.1159856E+09  0.5937500E-04                                   Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=67
  0.6947411E+04  0.1145965E+09  0.6062500E-04                                   Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=68
  0.7006958E+04  0.1132438E+09  0.6187500E-04                                   Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=69
  0.7066391E+04  0.1119428E+09  0.6312500E-04                                   Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=70
  0.7125710E+04  0.1106906E+09  0.6437500E-04                                   Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=71
  0.7184914E+04  0.1094844E+09  0.6562500E-04                                   Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=72
  0.7243244E+04  0.1083102E+09  0.6687500E-04                                   Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=73
  0.7301146E+04  0.1071728E+09  0.6812500E-04                                   Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=74
  0.7358936E+04  0.1060748E+09  0.6937500E-04                                   Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=75
  0.7416616E+04  0.1050140E+09  0.7062500E-04                                   Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=76
  0.7474183E+04  0.1039886E+09  0.7187500E-04                                   Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=77
  0.7531104E+04  0.1029895E+09  0.7312500E-04                                   Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=78
  0.7587519E+04  0.1020171E+09  0.7437500E-04                                   Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=79
  0.7812093E+04  0.9842007E+08  0.7937500E-04                                   Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=80
  0.8032176E+04  0.9519616E+08  0.8437500E-04                                   Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=81
  0.8250062E+04  0.9230839E+08  0.8937500E-04                                   Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=82
  0.8463716E+04  0.8968176E+08  0.9437500E-04                                   Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=83
  0.8675678E+04  0.8730242E+08  0.9937500E-04                                   Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=84
  0.8882851E+04  0.8510516E+08  0.1043750E-03                                   Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=85
  0.9025934E+04  0.8252282E+08  0.1093750E-03                                   Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=86
  0.9141629E+04  0.7992681E+08  0.1143750E-03                                   Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=87
  0.9254164E+04  0.7752179E+08  0.1193750E-03                                   Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=88
  0.9365564E+04  0.7530102E+08  0.1243750E-03                                   Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=89
  0.9474889E+04  0.7323586E+08  0.1293750E-03                                   Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=90
  0.9581846E+04  0.7130676E+08  0.1343750E-03                                   Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=91
  0.9661922E+04  0.6932320E+08  0.1393750E-03                                   Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=92
  0.9711434E+04  0.6726535E+08  0.1443750E-03                                   Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=93
  0.9756026E+04  0.6531231E+08  0.1493750E-03                                   Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=94
  0.9799895E+04  0.6348110E+08  0.1543750E-03                                   Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=95
  0.9843021E+04  0.6176013E+08  0.1593750E-03                                   Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=96
  0.9883895E+04  0.6013016E+08  0.1643750E-03                                   Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=97
  0.9923323E+04  0.5858788E+08  0.1693750E-03                                   Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=98
  0.9962023E+04  0.5712988E+08  0.1743750E-03                                   Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=99
  0.9999978E+04  0.5574901E+08  0.1793750E-03                                   Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=100
  0.1003661E+05  0.5443583E+08  0.1843750E-03                                   Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=101
  0.1007120E+05  0.5318126E+08  0.1893750E-03                                   Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=102
  0.1010492E+05  0.5198674E+08  0.1943750E-03                                   Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=103
  0.1013793E+05  0.5084856E+08  0.1993750E-03                                   Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=104
  0.1017010E+05  0.4976196E+08  0.2043750E-03                                   Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=105
  0.1020163E+05  0.4872418E+08  0.2093750E-03                                   Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=106
  0.1023196E+05  0.4772928E+08  0.2143750E-03                                   Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=107
  0.1026099E+05  0.4677374E+08  0.2193750E-03                                   Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=108
  0.1028925E+05  0.4585739E+08  0.2243750E-03                                   Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=109
  0.1031703E+05  0.4497886E+08  0.2293750E-03                                   Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=110
  0.1034427E+05  0.4413555E+08  0.2343750E-03                                   Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=111
  0.1037085E+05  0.4332470E+08  0.2393750E-03                                   Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=112
  0.1039672E+05  0.4254414E+08  0.2443750E-03                                   Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=113
  0.1042160E+05  0.4179088E+08  0.2493750E-03                                   Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=114
  0.1044076E+05  0.4104477E+08  0.2543750E-03                                   Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=115
  0.1045637E+05  0.4031371E+08  0.2593750E-03                                   Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=116
  0.1046472E+05  0.3958286E+08  0.2643750E-03                                   Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=117
  0.1047115E+05  0.3887202E+08  0.2693750E-03                                   Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=118
  0.1047676E+05  0.3818411E+08  0.2743750E-03                                   Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=119
  0.1050633E+05  0.3451771E+08  0.3043750E-03                                   Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=120
  0.1052591E+05  0.3147936E+08  0.3343750E-03                                   Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=121
  0.1054138E+05  0.2893002E+08  0.3643750E-03                                   Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=122
  0.1055122E+05  0.2675428E+08  0.3943750E-03                                   Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=123
  0.1055408E+05  0.2486971E+08  0.4243750E-03                                   Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=2, CurvPnt#=124
  123            0.5775000E+03  0.1173112E+05                                   Line 4 : Num. M-EI-Crv Points, Axial Thrust Load (kips), Nom. Moment Cap. (in-kips)
  0.2130341E+03  0.3408546E+09  0.6250000E-06                                   Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=1
  0.4260529E+03  0.3408423E+09  0.1250000E-05                                   Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=2
  0.6390598E+03  0.3408319E+09  0.1875000E-05                                   Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=3
  0.8520488E+03  0.3408195E+09  0.2500000E-05                                   Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=4
  0.1065014E+04  0.3408045E+09  0.3125000E-05                                   Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=5
  0.1277949E+04  0.3407865E+09  0.3750000E-05                                   Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=6
  0.1490849E+04  0.3407655E+09  0.4375000E-05                                   Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=7
  0.1703707E+04  0.3407414E+09  0.5000000E-05                                   Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=8
  0.1916517E+04  0.3407142E+09  0.5625000E-05                                   Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=9
  0.2129274E+04  0.3406838E+09  0.6250000E-05                                   Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=10
  0.2341971E+04  0.3406503E+09  0.6875000E-05                                   Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=11
  0.2554602E+04  0.3406136E+09  0.7500000E-05                                   Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=12
  0.2767149E+04  0.3405722E+09  0.8125000E-05                                   Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=13
  0.2979514E+04  0.3405158E+09  0.8750000E-05                                   Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=14
  0.3191568E+04  0.3404339E+09  0.9375000E-05                                   Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=15
  0.3403199E+04  0.3403199E+09  0.1000000E-04                                   Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=16
  0.3614320E+04  0.3401713E+09  0.1062500E-04                                   Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=17
  0.3824860E+04  0.3399876E+09  0.1125000E-04                                   Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=18
  0.4034763E+04  0.3397695E+09  0.1187500E-04                                   Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=19
  0.4243983E+04  0.3395187E+09  0.1250000E-04                                   Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=20
  0.4452486E+04  0.3392371E+09  0.1312500E-04                                   Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=21
  0.4660244E+04  0.3389268E+09  0.1375000E-04                                   Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=22
  0.4660244E+04  0.3241909E+09  0.1437500E-04                                   Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=23
  0.4660244E+04  0.3106829E+09  0.1500000E-04                                   Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=24
  0.4660244E+04  0.2982556E+09  0.1562500E-04                                   Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=25
  0.4660244E+04  0.2867842E+09  0.1625000E-04                                   Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=26
  0.4660244E+04  0.2761626E+09  0.1687500E-04                                   Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=27
  0.4733044E+04  0.2704597E+09  0.1750000E-04                                   Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=28
  0.4818417E+04  0.2658437E+09  0.1812500E-04                                   Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=29
  0.4900559E+04  0.2613632E+09  0.1875000E-04                                   Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=30
  0.4979756E+04  0.2570197E+09  0.1937500E-04                                   Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=31
  0.5056287E+04  0.2528143E+09  0.2000000E-04                                   Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=32
  0.5130427E+04  0.2487480E+09  0.2062500E-04                                   Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=33
  0.5202447E+04  0.2448210E+09  0.2125000E-04                                   Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=34
  0.5271831E+04  0.2409980E+09  0.2187500E-04                                   Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=35
  0.5339235E+04  0.2372993E+09  0.2250000E-04                                   Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=36
  0.5405144E+04  0.2337359E+09  0.2312500E-04                                   Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=37
  0.5469049E+04  0.2302757E+09  0.2375000E-04                                   Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=38
  0.5531164E+04  0.2269196E+09  0.2437500E-04                                   Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=39
  0.5651230E+04  0.2205358E+09  0.2562500E-04                                   Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=40
  0.5765889E+04  0.2145447E+09  0.2687500E-04                                   Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=41
  0.5875672E+04  0.2089128E+09  0.2812500E-04                                   Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=42
  0.5981100E+04  0.2036119E+09  0.2937500E-04                                   Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=43
  0.6082672E+04  0.1986178E+09  0.3062500E-04                                   Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=44
  0.6180871E+04  0.1939097E+09  0.3187500E-04                                   Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=45
  0.6276163E+04  0.1894691E+09  0.3312500E-04                                   Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=46
  0.6368099E+04  0.1852538E+09  0.3437500E-04                                   Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=47
  0.6457379E+04  0.1812598E+09  0.3562500E-04                                   Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=48
  0.6544816E+04  0.1774865E+09  0.3687500E-04                                   Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=49
  0.6629668E+04  0.1738929E+09  0.3812500E-04                                   Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=50
  0.6712592E+04  0.1704785E+09  0.3937500E-04                                   Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=51
  0.6794228E+04  0.1672425E+09  0.4062500E-04                                   Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=52
  0.6873466E+04  0.1641425E+09  0.4187500E-04                                   Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=53
  0.6952088E+04  0.1612078E+09  0.4312500E-04                                   Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=54
  0.7028248E+04  0.1583830E+09  0.4437500E-04                                   Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=55
  0.7103949E+04  0.1557030E+09  0.4562500E-04                                   Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=56
  0.7177679E+04  0.1531238E+09  0.4687500E-04                                   Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=57
  0.7250644E+04  0.1506627E+09  0.4812500E-04                                   Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=58
  0.7322570E+04  0.1483052E+09  0.4937500E-04                                   Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=59
  0.7392986E+04  0.1460343E+09  0.5062500E-04                                   Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=60
  0.7463235E+04  0.1438696E+09  0.5187500E-04                                   Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=61
  0.7531741E+04  0.1417739E+09  0.5312500E-04                                   Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=62
  0.7599630E+04  0.1397633E+09  0.5437500E-04                                   Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=63
  0.7667357E+04  0.1378401E+09  0.5562500E-04                                   Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=64
  0.7733323E+04  0.1359705E+09  0.5687500E-04                                   Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=65
  0.7798875E+04  0.1341742E+09  0.5812500E-04                                   Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=66
  0.7864270E+04  0.1324509E+09  0.5937500E-04                                   Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=67
  0.7928502E+04  0.1307794E+09  0.6062500E-04                                   Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=68
  0.7991900E+04  0.1291620E+09  0.6187500E-04                                   Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=69
  0.8055145E+04  0.1276063E+09  0.6312500E-04                                   Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=70
  0.8118238E+04  0.1261086E+09  0.6437500E-04                                   Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=71
  0.8179794E+04  0.1246445E+09  0.6562500E-04                                   Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=72
  0.8241067E+04  0.1232309E+09  0.6687500E-04                                   Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=73
  0.8302193E+04  0.1218670E+09  0.6812500E-04                                   Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=74
  0.8363170E+04  0.1205502E+09  0.6937500E-04                                   Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=75
  0.8423022E+04  0.1192640E+09  0.7062500E-04                                   Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=76
  0.8482349E+04  0.1180153E+09  0.7187500E-04                                   Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=77
  0.8541533E+04  0.1168073E+09  0.7312500E-04                                   Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=78
  0.8600574E+04  0.1156380E+09  0.7437500E-04                                   Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=79
  0.8831823E+04  0.1112671E+09  0.7937500E-04                                   Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=80
  0.9058145E+04  0.1073558E+09  0.8437500E-04                                   Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=81
  0.9279458E+04  0.1038261E+09  0.8937500E-04                                   Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=82
  0.9496152E+04  0.1006215E+09  0.9437500E-04                                   Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=83
  0.9709534E+04  0.9770601E+08  0.9937500E-04                                   Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=84
  0.9918678E+04  0.9502925E+08  0.1043750E-03                                   Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=85
  0.1012354E+05  0.9255805E+08  0.1093750E-03                                   Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=86
  0.1026957E+05  0.8978861E+08  0.1143750E-03                                   Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=87
  0.1038461E+05  0.8699150E+08  0.1193750E-03                                   Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=88
  0.1049810E+05  0.8440681E+08  0.1243750E-03                                   Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=89
  0.1060746E+05  0.8199000E+08  0.1293750E-03                                   Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=90
  0.1071494E+05  0.7973905E+08  0.1343750E-03                                   Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=91
  0.1082084E+05  0.7763834E+08  0.1393750E-03                                   Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=92
  0.1091775E+05  0.7562076E+08  0.1443750E-03                                   Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=93
  0.1097994E+05  0.7350588E+08  0.1493750E-03                                   Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=94
  0.1102636E+05  0.7142578E+08  0.1543750E-03                                   Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=95
  0.1107001E+05  0.6945890E+08  0.1593750E-03                                   Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=96
  0.1111126E+05  0.6759702E+08  0.1643750E-03                                   Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=97
  0.1115130E+05  0.6583796E+08  0.1693750E-03                                   Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=98
  0.1119021E+05  0.6417325E+08  0.1743750E-03                                   Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=99
  0.1122615E+05  0.6258479E+08  0.1793750E-03                                   Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=100
  0.1126058E+05  0.6107432E+08  0.1843750E-03                                   Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=101
  0.1129396E+05  0.5963807E+08  0.1893750E-03                                   Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=102
  0.1132637E+05  0.5827072E+08  0.1943750E-03                                   Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=103
  0.1135787E+05  0.5696737E+08  0.1993750E-03                                   Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=104
  0.1138726E+05  0.5571749E+08  0.2043750E-03                                   Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=105
  0.1141550E+05  0.5452181E+08  0.2093750E-03                                   Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=106
  0.1144308E+05  0.5337880E+08  0.2143750E-03                                   Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=107
  0.1146982E+05  0.5228410E+08  0.2193750E-03                                   Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=108
  0.1149607E+05  0.5123597E+08  0.2243750E-03                                   Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=109
  0.1152150E+05  0.5022999E+08  0.2293750E-03                                   Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=110
  0.1154641E+05  0.4926468E+08  0.2343750E-03                                   Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=111
  0.1157006E+05  0.4833444E+08  0.2393750E-03                                   Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=112
  0.1159276E+05  0.4743839E+08  0.2443750E-03                                   Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=113
  0.1161512E+05  0.4657691E+08  0.2493750E-03                                   Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=114
  0.1163713E+05  0.4574792E+08  0.2543750E-03                                   Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=115
  0.1165846E+05  0.4494826E+08  0.2593750E-03                                   Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=116
  0.1167947E+05  0.4417767E+08  0.2643750E-03                                   Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=117
  0.1169971E+05  0.4343279E+08  0.2693750E-03                                   Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=118
  0.1171930E+05  0.4271270E+08  0.2743750E-03                                   Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=119
  0.1176814E+05  0.3866330E+08  0.3043750E-03                                   Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=120
  0.1178080E+05  0.3523229E+08  0.3343750E-03                                   Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=121
  0.1178080E+05  0.3233152E+08  0.3643750E-03                                   Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=122
  0.1178080E+05  0.2987207E+08  0.3943750E-03                                   Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=123
  122            0.6375000E+03  0.1222046E+05                                   Line 4 : Num. M-EI-Crv Points, Axial Thrust Load (kips), Nom. Moment Cap. (in-kips)
  0.2113705E+03  0.3381928E+09  0.6250000E-06                                   Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=4, CurvPnt#=1
  0.4227246E+03  0.3381797E+09  0.1250000E-05                                   Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=4, CurvPnt#=2
  0.6340667E+03  0.3381689E+09  0.1875000E-05                                   Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=4, CurvPnt#=3
  0.8453908E+03  0.3381563E+09  0.2500000E-05                                   Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=4, CurvPnt#=4
  0.1056691E+04  0.3381411E+09  0.3125000E-05                                   Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=4, CurvPnt#=5
  0.1267961E+04  0.3381229E+09  0.3750000E-05                                   Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=4, CurvPnt#=6
  0.1479195E+04  0.3381017E+09  0.4375000E-05                                   Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=4, CurvPnt#=7
  0.1690387E+04  0.3380774E+09  0.5000000E-05                                   Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=4, CurvPnt#=8
  0.1901531E+04  0.3380499E+09  0.5625000E-05                                   Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=4, CurvPnt#=9
  0.2112621E+04  0.3380193E+09  0.6250000E-05                                   Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=4, CurvPnt#=10
  0.2323650E+04  0.3379855E+09  0.6875000E-05                                   Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=4, CurvPnt#=11
  0.2534614E+04  0.3379485E+09  0.7500000E-05                                   Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=4, CurvPnt#=12
  0.2745506E+04  0.3379084E+09  0.8125000E-05                                   Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=4, CurvPnt#=13
  0.2956316E+04  0.3378646E+09  0.8750000E-05                                   Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=4, CurvPnt#=14
  0.3166983E+04  0.3378115E+09  0.9375000E-05                                   Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=4, CurvPnt#=15
  0.3377392E+04  0.3377392E+09  0.1000000E-04                                   Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=4, CurvPnt#=16
  0.3587434E+04  0.3376408E+09  0.1062500E-04                                   Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=4, CurvPnt#=17
  0.3797015E+04  0.3375124E+09  0.1125000E-04                                   Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=4, CurvPnt#=18
  0.4006063E+04  0.3373527E+09  0.1187500E-04                                   Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=4, CurvPnt#=19
  0.4214517E+04  0.3371613E+09  0.1250000E-04                                   Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=4, CurvPnt#=20
  0.4422327E+04  0.3369392E+09  0.1312500E-04                                   Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=4, CurvPnt#=21
  0.4629454E+04  0.3366876E+09  0.1375000E-04                                   Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=4, CurvPnt#=22
  0.4835865E+04  0.3364080E+09  0.1437500E-04                                   Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=4, CurvPnt#=23
  0.4835865E+04  0.3223910E+09  0.1500000E-04                                   Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=4, CurvPnt#=24
  0.4835865E+04  0.3094953E+09  0.1562500E-04                                   Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=4, CurvPnt#=25
  0.4835865E+04  0.2975917E+09  0.1625000E-04                                   Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=4, CurvPnt#=26
  0.4835865E+04  0.2865698E+09  0.1687500E-04                                   Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=4, CurvPnt#=27
  0.4926308E+04  0.2815033E+09  0.1750000E-04                                   Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=4, CurvPnt#=28
  0.5021315E+04  0.2770381E+09  0.1812500E-04                                   Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=4, CurvPnt#=29
  0.5112632E+04  0.2726737E+09  0.1875000E-04                                   Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=4, CurvPnt#=30
  0.5200549E+04  0.2684154E+09  0.1937500E-04                                   Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=4, CurvPnt#=31
  0.5285350E+04  0.2642675E+09  0.2000000E-04                                   Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=4, CurvPnt#=32
  0.5367320E+04  0.2602337E+09  0.2062500E-04                                   Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=4, CurvPnt#=33
  0.5446738E+04  0.2563171E+09  0.2125000E-04                                   Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=4, CurvPnt#=34
  0.5523879E+04  0.2525202E+09  0.2187500E-04                                   Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=4, CurvPnt#=35
  0.5598037E+04  0.2488017E+09  0.2250000E-04                                   Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=4, CurvPnt#=36
  0.5670232E+04  0.2451992E+09  0.2312500E-04                                   Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=4, CurvPnt#=37
  0.5740788E+04  0.2417174E+09  0.2375000E-04                                   Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=4, CurvPnt#=38
  0.5809096E+04  0.2383219E+09  0.2437500E-04                                   Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=4, CurvPnt#=39
  0.5940964E+04  0.2318425E+09  0.2562500E-04                                   Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=4, CurvPnt#=40
  0.6065970E+04  0.2257105E+09  0.2687500E-04                                   Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=4, CurvPnt#=41
  0.6185528E+04  0.2199299E+09  0.2812500E-04                                   Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=4, CurvPnt#=42
  0.6300175E+04  0.2144740E+09  0.2937500E-04                                   Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=4, CurvPnt#=43
  0.6410430E+04  0.2093202E+09  0.3062500E-04                                   Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=4, CurvPnt#=44
  0.6516776E+04  0.2044479E+09  0.3187500E-04                                   Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=4, CurvPnt#=45
  0.6618836E+04  0.1998139E+09  0.3312500E-04                                   Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=4, CurvPnt#=46
  0.6717703E+04  0.1954241E+09  0.3437500E-04                                   Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=4, CurvPnt#=47
  0.6813841E+04  0.1912657E+09  0.3562500E-04                                   Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=4, CurvPnt#=48
  0.6907654E+04  0.1873262E+09  0.3687500E-04                                   Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=4, CurvPnt#=49
  0.6997824E+04  0.1835495E+09  0.3812500E-04                                   Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=4, CurvPnt#=50
  0.7086330E+04  0.1799703E+09  0.3937500E-04                                   Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=4, CurvPnt#=51
  0.7172757E+04  0.1765602E+09  0.4062500E-04                                   Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=4, CurvPnt#=52
  0.7256720E+04  0.1732948E+09  0.4187500E-04                                   Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=4, CurvPnt#=53
  0.7339667E+04  0.1701952E+09  0.4312500E-04                                   Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=4, CurvPnt#=54
  0.7419955E+04  0.1672103E+09  0.4437500E-04                                   Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=4, CurvPnt#=55
  0.7499740E+04  0.1643779E+09  0.4562500E-04                                   Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=4, CurvPnt#=56
  0.7577087E+04  0.1616445E+09  0.4687500E-04                                   Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=4, CurvPnt#=57
  0.7653910E+04  0.1590423E+09  0.4812500E-04                                   Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=4, CurvPnt#=58
  0.7728911E+04  0.1565349E+09  0.4937500E-04                                   Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=4, CurvPnt#=59
  0.7802870E+04  0.1541308E+09  0.5062500E-04                                   Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=4, CurvPnt#=60
  0.7876144E+04  0.1518293E+09  0.5187500E-04                                   Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=4, CurvPnt#=61
  0.7947421E+04  0.1495985E+09  0.5312500E-04                                   Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=4, CurvPnt#=62
  0.8018514E+04  0.1474669E+09  0.5437500E-04                                   Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=4, CurvPnt#=63
  0.8088332E+04  0.1454082E+09  0.5562500E-04                                   Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=4, CurvPnt#=64
  0.8156937E+04  0.1434187E+09  0.5687500E-04                                   Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=4, CurvPnt#=65
  0.8225363E+04  0.1415116E+09  0.5812500E-04                                   Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=4, CurvPnt#=66
  0.8292620E+04  0.1396652E+09  0.5937500E-04                                   Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=4, CurvPnt#=67
  0.8358747E+04  0.1378762E+09  0.6062500E-04                                   Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=4, CurvPnt#=68
  0.8424700E+04  0.1361568E+09  0.6187500E-04                                   Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=4, CurvPnt#=69
  0.8490215E+04  0.1344985E+09  0.6312500E-04                                   Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=4, CurvPnt#=70
  0.8554052E+04  0.1328785E+09  0.6437500E-04                                   Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=4, CurvPnt#=71
  0.8617721E+04  0.1313177E+09  0.6562500E-04                                   Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=4, CurvPnt#=72
  0.8681222E+04  0.1298127E+09  0.6687500E-04                                   Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=4, CurvPnt#=73
  0.8743965E+04  0.1283518E+09  0.6812500E-04                                   Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=4, CurvPnt#=74
  0.8805531E+04  0.1269266E+09  0.6937500E-04                                   Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=4, CurvPnt#=75
  0.8866935E+04  0.1255495E+09  0.7062500E-04                                   Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=4, CurvPnt#=76
  0.8928175E+04  0.1242181E+09  0.7187500E-04                                   Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=4, CurvPnt#=77
  0.8989140E+04  0.1229284E+09  0.7312500E-04                                   Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=4, CurvPnt#=78
  0.9048620E+04  0.1216621E+09  0.7437500E-04                                   Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=4, CurvPnt#=79
  0.9284745E+04  0.1169732E+09  0.7937500E-04                                   Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=4, CurvPnt#=80
  0.9513485E+04  0.1127524E+09  0.8437500E-04                                   Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=4, CurvPnt#=81
  0.9737005E+04  0.1089455E+09  0.8937500E-04                                   Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=4, CurvPnt#=82
  0.9956373E+04  0.1054980E+09  0.9437500E-04                                   Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=4, CurvPnt#=83
  0.1016974E+05  0.1023370E+09  0.9937500E-04                                   Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=4, CurvPnt#=84
  0.1038044E+05  0.9945333E+08  0.1043750E-03                                   Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=4, CurvPnt#=85
  0.1058578E+05  0.9678426E+08  0.1093750E-03                                   Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=4, CurvPnt#=86
  0.1076816E+05  0.9414782E+08  0.1143750E-03                                   Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=4, CurvPnt#=87
  0.1088822E+05  0.9121019E+08  0.1193750E-03                                   Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=4, CurvPnt#=88
  0.1100161E+05  0.8845512E+08  0.1243750E-03                                   Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=4, CurvPnt#=89
  0.1111284E+05  0.8589636E+08  0.1293750E-03                                   Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=4, CurvPnt#=90
  0.1121961E+05  0.8349477E+08  0.1343750E-03                                   Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=4, CurvPnt#=91
  0.1132460E+05  0.8125275E+08  0.1393750E-03                                   Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=4, CurvPnt#=92
  0.1142763E+05  0.7915240E+08  0.1443750E-03                                   Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=4, CurvPnt#=93
  0.1151631E+05  0.7709663E+08  0.1493750E-03                                   Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=4, CurvPnt#=94
  0.1156963E+05  0.7494497E+08  0.1543750E-03                                   Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=4, CurvPnt#=95
  0.1161437E+05  0.7287448E+08  0.1593750E-03                                   Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=4, CurvPnt#=96
  0.1165562E+05  0.7090874E+08  0.1643750E-03                                   Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=4, CurvPnt#=97
  0.1169463E+05  0.6904580E+08  0.1693750E-03                                   Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=4, CurvPnt#=98
  0.1173240E+05  0.6728260E+08  0.1743750E-03                                   Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=4, CurvPnt#=99
  0.1176893E+05  0.6561075E+08  0.1793750E-03                                   Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=4, CurvPnt#=100
  0.1180254E+05  0.6401380E+08  0.1843750E-03                                   Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=4, CurvPnt#=101
  0.1183472E+05  0.6249360E+08  0.1893750E-03                                   Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=4, CurvPnt#=102
  0.1186573E+05  0.6104554E+08  0.1943750E-03                                   Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=4, CurvPnt#=103
  0.1189598E+05  0.5966636E+08  0.1993750E-03                                   Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=4, CurvPnt#=104
  0.1192512E+05  0.5834922E+08  0.2043750E-03                                   Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=4, CurvPnt#=105
  0.1195272E+05  0.5708760E+08  0.2093750E-03                                   Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=4, CurvPnt#=106
  0.1197875E+05  0.5587757E+08  0.2143750E-03                                   Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=4, CurvPnt#=107
  0.1200416E+05  0.5471984E+08  0.2193750E-03                                   Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=4, CurvPnt#=108
  0.1202895E+05  0.5361094E+08  0.2243750E-03                                   Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=4, CurvPnt#=109
  0.1205297E+05  0.5254699E+08  0.2293750E-03                                   Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=4, CurvPnt#=110
  0.1207654E+05  0.5152655E+08  0.2343750E-03                                   Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=4, CurvPnt#=111
  0.1209943E+05  0.5054592E+08  0.2393750E-03                                   Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=4, CurvPnt#=112
  0.1212150E+05  0.4960206E+08  0.2443750E-03                                   Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=4, CurvPnt#=113
  0.1214249E+05  0.4869167E+08  0.2493750E-03                                   Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=4, CurvPnt#=114
  0.1216293E+05  0.4781497E+08  0.2543750E-03                                   Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=4, CurvPnt#=115
  0.1218290E+05  0.4697021E+08  0.2593750E-03                                   Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=4, CurvPnt#=116
  0.1220257E+05  0.4615628E+08  0.2643750E-03                                   Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=4, CurvPnt#=117
  0.1222190E+05  0.4537133E+08  0.2693750E-03                                   Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=4, CurvPnt#=118
  0.1224064E+05  0.4461282E+08  0.2743750E-03                                   Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=4, CurvPnt#=119
  0.1231709E+05  0.4046684E+08  0.3043750E-03                                   Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=4, CurvPnt#=120
  0.1231709E+05  0.3683617E+08  0.3343750E-03                                   Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=4, CurvPnt#=121
  0.1231709E+05  0.3380335E+08  0.3643750E-03                                   Line 5 : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=4, CurvPnt#=122
    0                                                                           Line 6 : number of output p-y curves
    4  121    1                                                                 Line 9:  No. loads, No. nodes, iunits: 1 = USCS, 2 = SI
  0.0000000E+00  0.8666274E-01  0.0000000E+00  0.2125000E+05  0.0000000E+00  0.3381928E+12 Line 10(  1): nodal depth, y, M, V, p, EI
  0.6000000E+01  0.8244596E-01  0.1301882E+06  0.2112094E+05 -0.4301968E+02  0.3381928E+12 Line 10(  2): nodal depth, y, M, V, p, EI
  0.1200000E+02  0.7824304E-01  0.2588188E+06  0.2074525E+05 -0.8221039E+02  0.3381928E+12 Line 10(  3): nodal depth, y, M, V, p, EI
  0.1800000E+02  0.7406767E-01  0.3844724E+06  0.2014665E+05 -0.1173219E+03  0.3381810E+12 Line 10(  4): nodal depth, y, M, V, p, EI
  0.2400000E+02  0.6993323E-01  0.5058762E+06  0.1934991E+05 -0.1482587E+03  0.3381744E+12 Line 10(  5): nodal depth, y, M, V, p, EI
  0.3000000E+02  0.6585265E-01  0.6219084E+06  0.1838007E+05 -0.1750215E+03  0.3381693E+12 Line 10(  6): nodal depth, y, M, V, p, EI
  0.3600000E+02  0.6183826E-01  0.7315976E+06  0.1726198E+05 -0.1976761E+03  0.3381622E+12 Line 10(  7): nodal depth, y, M, V, p, EI
  0.4200000E+02  0.5790177E-01  0.8341208E+06  0.1601994E+05 -0.2163356E+03  0.3381568E+12 Line 10(  8): nodal depth, y, M, V, p, EI
  0.4800000E+02  0.5405407E-01  0.9287994E+06  0.1467749E+05 -0.2311489E+03  0.3381495E+12 Line 10(  9): nodal depth, y, M, V, p, EI
  0.5400000E+02  0.5030525E-01  0.1015093E+07  0.1325716E+05 -0.2422932E+03  0.3381436E+12 Line 10( 10): nodal depth, y, M, V, p, EI
  0.6000000E+02  0.4666451E-01  0.1092596E+07  0.1178038E+05 -0.2499683E+03  0.3381375E+12 Line 10( 11): nodal depth, y, M, V, p, EI
  0.6600000E+02  0.4314009E-01  0.1161026E+07  0.1026730E+05 -0.2543915E+03  0.3381313E+12 Line 10( 12): nodal depth, y, M, V, p, EI
  0.7200000E+02  0.3973927E-01  0.1220219E+07  0.8736743E+04 -0.2557939E+03  0.3381265E+12 Line 10( 13): nodal depth, y, M, V, p, EI
  0.7800000E+02  0.3646838E-01  0.1270120E+07  0.7206112E+04 -0.2544166E+03  0.3381227E+12 Line 10( 14): nodal depth, y, M, V, p, EI
  0.8400000E+02  0.3333272E-01  0.1310776E+07  0.5691341E+04 -0.2505069E+03  0.3381181E+12 Line 10( 15): nodal depth, y, M, V, p, EI
  0.9000000E+02  0.3033661E-01  0.1342325E+07  0.4206876E+04 -0.2443149E+03  0.3381147E+12 Line 10( 16): nodal depth, y, M, V, p, EI
  0.9600000E+02  0.2748343E-01  0.1364988E+07  0.2765367E+04 -0.2361879E+03  0.3381124E+12 Line 10( 17): nodal depth, y, M, V, p, EI
  0.1020000E+03  0.2477558E-01  0.1379055E+07  0.1377217E+04 -0.2265289E+03  0.3381110E+12 Line 10( 18): nodal depth, y, M, V, p, EI
  0.1080000E+03  0.2221457E-01  0.1384873E+07  0.5178319E+02 -0.2152824E+03  0.3381104E+12 Line 10( 19): nodal depth, y, M, V, p, EI
  0.1140000E+03  0.1980100E-01  0.1382847E+07 -0.1202201E+04 -0.2027124E+03  0.3381106E+12 Line 10( 20): nodal depth, y, M, V, p, EI
  0.1200000E+03  0.1753468E-01  0.1373430E+07 -0.2377553E+04 -0.1890714E+03  0.3381115E+12 Line 10( 21): nodal depth, y, M, V, p, EI
  0.1260000E+03  0.1541459E-01  0.1357113E+07 -0.3468567E+04 -0.1745999E+03  0.3381132E+12 Line 10( 22): nodal depth, y, M, V, p, EI
  0.1320000E+03  0.1343900E-01  0.1334418E+07 -0.4470940E+04 -0.1595245E+03  0.3381155E+12 Line 10( 23): nodal depth, y, M, V, p, EI
  0.1380000E+03  0.1160548E-01  0.1305890E+07 -0.5381687E+04 -0.1440577E+03  0.3381186E+12 Line 10( 24): nodal depth, y, M, V, p, EI
  0.1440000E+03  0.9911005E-02  0.1272087E+07 -0.6199049E+04 -0.1283964E+03  0.3381224E+12 Line 10( 25): nodal depth, y, M, V, p, EI
  0.1500000E+03  0.8351970E-02  0.1233576E+07 -0.6922404E+04 -0.1127221E+03  0.3381255E+12 Line 10( 26): nodal depth, y, M, V, p, EI
  0.1560000E+03  0.6924272E-02  0.1190922E+07 -0.7552172E+04 -0.9720035E+02  0.3381288E+12 Line 10( 27): nodal depth, y, M, V, p, EI
  0.1620000E+03  0.5623370E-02  0.1144689E+07 -0.8089713E+04 -0.8198012E+02  0.3381327E+12 Line 10( 28): nodal depth, y, M, V, p, EI
  0.1680000E+03  0.4444340E-02  0.1095427E+07 -0.8537236E+04 -0.6719425E+02  0.3381372E+12 Line 10( 29): nodal depth, y, M, V, p, EI
  0.1740000E+03  0.3381935E-02  0.1043671E+07 -0.8897697E+04 -0.5295930E+02  0.3381419E+12 Line 10( 30): nodal depth, y, M, V, p, EI
  0.1800000E+03  0.2430644E-02  0.9899381E+06 -0.9143514E+04 -0.2897982E+02  0.3381452E+12 Line 10( 31): nodal depth, y, M, V, p, EI
  0.1860000E+03  0.1584744E-02  0.9350946E+06 -0.9324413E+04 -0.3131965E+02  0.3381490E+12 Line 10( 32): nodal depth, y, M, V, p, EI
  0.1920000E+03  0.8383968E-03  0.8790602E+06 -0.9469889E+04 -0.1717254E+02  0.3381534E+12 Line 10( 33): nodal depth, y, M, V, p, EI
  0.1980000E+03  0.1856345E-03  0.8223479E+06 -0.9533214E+04 -0.3935806E+01  0.3381574E+12 Line 10( 34): nodal depth, y, M, V, p, EI
  0.2040000E+03 -0.3795811E-03  0.7654381E+06 -0.9520059E+04  0.8320870E+01  0.3381603E+12 Line 10( 35): nodal depth, y, M, V, p, EI
  0.2100000E+03 -0.8633095E-03  0.7087759E+06 -0.9436459E+04  0.1954572E+02  0.3381636E+12 Line 10( 36): nodal depth, y, M, V, p, EI
  0.2160000E+03 -0.1271583E-02  0.6527692E+06 -0.9288711E+04  0.2970380E+02  0.3381675E+12 Line 10( 37): nodal depth, y, M, V, p, EI
  0.2220000E+03 -0.1610366E-02  0.5977876E+06 -0.9083272E+04  0.3877591E+02  0.3381702E+12 Line 10( 38): nodal depth, y, M, V, p, EI
  0.2280000E+03 -0.1885511E-02  0.5441613E+06 -0.8826672E+04  0.4675725E+02  0.3381725E+12 Line 10( 39): nodal depth, y, M, V, p, EI
  0.2340000E+03 -0.2102728E-02  0.4921814E+06 -0.8525432E+04  0.5365621E+02  0.3381751E+12 Line 10( 40): nodal depth, y, M, V, p, EI
  0.2400000E+03 -0.2267550E-02  0.4420997E+06 -0.8185984E+04  0.5949299E+02  0.3381783E+12 Line 10( 41): nodal depth, y, M, V, p, EI
  0.2460000E+03 -0.2385309E-02  0.3941297E+06 -0.7814610E+04  0.6429827E+02  0.3381806E+12 Line 10( 42): nodal depth, y, M, V, p, EI
  0.2520000E+03 -0.2461113E-02  0.3484478E+06 -0.7417380E+04  0.6811183E+02  0.3381825E+12 Line 10( 43): nodal depth, y, M, V, p, EI
  0.2580000E+03 -0.2499823E-02  0.3051942E+06 -0.7000101E+04  0.7098123E+02  0.3381847E+12 Line 10( 44): nodal depth, y, M, V, p, EI
  0.2640000E+03 -0.2506046E-02  0.2644752E+06 -0.6568276E+04  0.7296048E+02  0.3381875E+12 Line 10( 45): nodal depth, y, M, V, p, EI
  0.2700000E+03 -0.2484115E-02  0.2263648E+06 -0.6127068E+04  0.7410880E+02  0.3381911E+12 Line 10( 46): nodal depth, y, M, V, p, EI
  0.2760000E+03 -0.2438088E-02  0.1909071E+06 -0.5681273E+04  0.7448939E+02  0.3381928E+12 Line 10( 47): nodal depth, y, M, V, p, EI
  0.2820000E+03 -0.2371740E-02  0.1581179E+06 -0.5235300E+04  0.7416827E+02  0.3381928E+12 Line 10( 48): nodal depth, y, M, V, p, EI
  0.2880000E+03 -0.2288559E-02  0.1279881E+06 -0.4793156E+04  0.7321327E+02  0.3381928E+12 Line 10( 49): nodal depth, y, M, V, p, EI
  0.2940000E+03 -0.2191755E-02  0.1004853E+06 -0.4358437E+04  0.7169295E+02  0.3381928E+12 Line 10( 50): nodal depth, y, M, V, p, EI
  0.3000000E+03 -0.2084255E-02  0.7555664E+05 -0.3934331E+04  0.6967580E+02  0.3381928E+12 Line 10( 51): nodal depth, y, M, V, p, EI
  0.3060000E+03 -0.1968711E-02  0.5313116E+05 -0.3523615E+04  0.6722934E+02  0.3381928E+12 Line 10( 52): nodal depth, y, M, V, p, EI
  0.3120000E+03 -0.1847512E-02  0.3312233E+05 -0.3128669E+04  0.6441944E+02  0.3381928E+12 Line 10( 53): nodal depth, y, M, V, p, EI
  0.3180000E+03 -0.1722787E-02  0.1543035E+05 -0.2751482E+04  0.6130972E+02  0.3381928E+12 Line 10( 54): nodal depth, y, M, V, p, EI
  0.3240000E+03 -0.1596419E-02 -0.5552133E+02 -0.2393670E+04  0.5796092E+02  0.3381928E+12 Line 10( 55): nodal depth, y, M, V, p, EI
  0.3300000E+03 -0.1470058E-02 -0.1345480E+05 -0.2056495E+04  0.5443055E+02  0.3381928E+12 Line 10( 56): nodal depth, y, M, V, p, EI
  0.3360000E+03 -0.1345128E-02 -0.2489366E+05 -0.1740886E+04  0.5077245E+02  0.3381928E+12 Line 10( 57): nodal depth, y, M, V, p, EI
  0.3420000E+03 -0.1222849E-02 -0.3450303E+05 -0.1447459E+04  0.4703656E+02  0.3381928E+12 Line 10( 58): nodal depth, y, M, V, p, EI
  0.3480000E+03 -0.1104242E-02 -0.4241674E+05 -0.1176544E+04  0.4326866E+02  0.3381928E+12 Line 10( 59): nodal depth, y, M, V, p, EI
  0.3540000E+03 -0.9901503E-03 -0.4876990E+05 -0.9282067E+03  0.3951030E+02  0.3381928E+12 Line 10( 60): nodal depth, y, M, V, p, EI
  0.3600000E+03 -0.8812502E-03 -0.5369738E+05 -0.7022796E+03  0.3579871E+02  0.3381928E+12 Line 10( 61): nodal depth, y, M, V, p, EI
  0.3660000E+03 -0.7780661E-03 -0.5733246E+05 -0.4983833E+03  0.3216675E+02  0.3381928E+12 Line 10( 62): nodal depth, y, M, V, p, EI
  0.3720000E+03 -0.6809849E-03 -0.5980564E+05 -0.3159538E+03  0.2864306E+02  0.3381928E+12 Line 10( 63): nodal depth, y, M, V, p, EI
  0.3780000E+03 -0.5902700E-03 -0.6124362E+05 -0.1542685E+03  0.2525205E+02  0.3381928E+12 Line 10( 64): nodal depth, y, M, V, p, EI
  0.3840000E+03 -0.5060742E-03 -0.6176837E+05 -0.1246994E+02  0.2201413E+02  0.3381928E+12 Line 10( 65): nodal depth, y, M, V, p, EI
  0.3900000E+03 -0.4284537E-03 -0.6149642E+05  0.1104100E+03  0.1894583E+02  0.3381928E+12 Line 10( 66): nodal depth, y, M, V, p, EI
  0.3960000E+03 -0.3573793E-03 -0.6053824E+05  0.2154276E+03  0.1606005E+02  0.3381928E+12 Line 10( 67): nodal depth, y, M, V, p, EI
  0.4020000E+03 -0.2927490E-03 -0.5899780E+05  0.3037065E+03  0.1336624E+02  0.3381928E+12 Line 10( 68): nodal depth, y, M, V, p, EI
  0.4080000E+03 -0.2343990E-03 -0.5697217E+05  0.3764173E+03  0.1087072E+02  0.3381928E+12 Line 10( 69): nodal depth, y, M, V, p, EI
  0.4140000E+03 -0.1821136E-03 -0.5455132E+05  0.4347601E+03  0.8576868E+01  0.3381928E+12 Line 10( 70): nodal depth, y, M, V, p, EI
  0.4200000E+03 -0.1356351E-03 -0.5181801E+05  0.4799471E+03  0.6485464E+01  0.3381928E+12 Line 10( 71): nodal depth, y, M, V, p, EI
  0.4260000E+03 -0.9467246E-04 -0.4884770E+05  0.5131882E+03  0.4594912E+01  0.3381928E+12 Line 10( 72): nodal depth, y, M, V, p, EI
  0.4320000E+03 -0.5890960E-04 -0.4570866E+05  0.5356776E+03  0.2901540E+01  0.3381928E+12 Line 10( 73): nodal depth, y, M, V, p, EI
  0.4380000E+03 -0.2801234E-04 -0.4246207E+05  0.5485818E+03  0.1399872E+01  0.3381928E+12 Line 10( 74): nodal depth, y, M, V, p, EI
  0.4440000E+03 -0.1635090E-05 -0.3916219E+05  0.5530301E+03  0.8288713E-01  0.3381928E+12 Line 10( 75): nodal depth, y, M, V, p, EI
  0.4500000E+03  0.2057342E-04 -0.3585668E+05  0.5501056E+03 -0.1057720E+01  0.3381928E+12 Line 10( 76): nodal depth, y, M, V, p, EI
  0.4560000E+03  0.3896505E-04 -0.3258681E+05  0.5408385E+03 -0.2031297E+01  0.3381928E+12 Line 10( 77): nodal depth, y, M, V, p, EI
  0.4620000E+03  0.5388787E-04 -0.2938785E+05  0.5262006E+03 -0.2848004E+01  0.3381928E+12 Line 10( 78): nodal depth, y, M, V, p, EI
  0.4680000E+03  0.6568241E-04 -0.2628943E+05  0.5071008E+03 -0.3518596E+01  0.3381928E+12 Line 10( 79): nodal depth, y, M, V, p, EI
  0.4740000E+03  0.7467849E-04 -0.2331590E+05  0.4843823E+03 -0.4054230E+01  0.3381928E+12 Line 10( 80): nodal depth, y, M, V, p, EI
  0.4800000E+03  0.8119263E-04 -0.2048673E+05  0.4588208E+03 -0.4466278E+01  0.3381928E+12 Line 10( 81): nodal depth, y, M, V, p, EI
  0.4860000E+03  0.8552600E-04 -0.1781696E+05  0.4311235E+03 -0.4766168E+01  0.3381928E+12 Line 10( 82): nodal depth, y, M, V, p, EI
  0.4920000E+03  0.8796279E-04 -0.1531757E+05  0.4019293E+03 -0.4965235E+01  0.3381928E+12 Line 10( 83): nodal depth, y, M, V, p, EI
  0.4980000E+03  0.8876905E-04 -0.1299588E+05  0.3718098E+03 -0.5074596E+01  0.3381928E+12 Line 10( 84): nodal depth, y, M, V, p, EI
  0.5040000E+03  0.8819192E-04 -0.1085600E+05  0.3412709E+03 -0.5105039E+01  0.3381928E+12 Line 10( 85): nodal depth, y, M, V, p, EI
  0.5100000E+03  0.8645919E-04 -0.8899157E+04  0.3107550E+03 -0.5066928E+01  0.3381928E+12 Line 10( 86): nodal depth, y, M, V, p, EI
  0.5160000E+03  0.8377917E-04 -0.7124123E+04  0.2806438E+03 -0.4970127E+01  0.3381928E+12 Line 10( 87): nodal depth, y, M, V, p, EI
  0.5220000E+03  0.8034079E-04 -0.5527530E+04  0.2512616E+03 -0.4823936E+01  0.3381928E+12 Line 10( 88): nodal depth, y, M, V, p, EI
  0.5280000E+03  0.7631402E-04 -0.4104224E+04  0.2228787E+03 -0.4637047E+01  0.3381928E+12 Line 10( 89): nodal depth, y, M, V, p, EI
  0.5340000E+03  0.7185036E-04 -0.2847574E+04  0.1957150E+03 -0.4417504E+01  0.3381928E+12 Line 10( 90): nodal depth, y, M, V, p, EI
  0.5400000E+03  0.6708358E-04 -0.1749760E+04  0.1699445E+03 -0.4172685E+01  0.3381928E+12 Line 10( 91): nodal depth, y, M, V, p, EI
  0.5460000E+03  0.6213054E-04 -0.8020437E+03  0.1456985E+03 -0.3909290E+01  0.3381928E+12 Line 10( 92): nodal depth, y, M, V, p, EI
  0.5520000E+03  0.5709213E-04  0.4992275E+01  0.1230707E+03 -0.3633335E+01  0.3381928E+12 Line 10( 93): nodal depth, y, M, V, p, EI
  0.5580000E+03  0.5205425E-04  0.6812278E+03  0.1021202E+03 -0.3350167E+01  0.3381928E+12 Line 10( 94): nodal depth, y, M, V, p, EI
  0.5640000E+03  0.4708888E-04  0.1236811E+04  0.8287624E+02 -0.3064471E+01  0.3381928E+12 Line 10( 95): nodal depth, y, M, V, p, EI
  0.5700000E+03  0.4225517E-04  0.1681990E+04  0.6534194E+02 -0.2780294E+01  0.3381928E+12 Line 10( 96): nodal depth, y, M, V, p, EI
  0.5760000E+03  0.3760051E-04  0.2026963E+04  0.4949784E+02 -0.2501073E+01  0.3381928E+12 Line 10( 97): nodal depth, y, M, V, p, EI
  0.5820000E+03  0.3316161E-04  0.2281761E+04  0.3530563E+02 -0.2229664E+01  0.3381928E+12 Line 10( 98): nodal depth, y, M, V, p, EI
  0.5880000E+03  0.2896560E-04  0.2456136E+04  0.2271151E+02 -0.1968374E+01  0.3381928E+12 Line 10( 99): nodal depth, y, M, V, p, EI
  0.5940000E+03  0.2503104E-04  0.2559482E+04  0.1164938E+02 -0.1719004E+01  0.3381928E+12 Line 10(100): nodal depth, y, M, V, p, EI
  0.6000000E+03  0.2136894E-04  0.2600771E+04  0.2043728E+01 -0.1482879E+01  0.3381928E+12 Line 10(101): nodal depth, y, M, V, p, EI
  0.6060000E+03  0.1798368E-04  0.2588500E+04 -0.6187603E+01 -0.1260898E+01  0.3381928E+12 Line 10(102): nodal depth, y, M, V, p, EI
  0.6120000E+03  0.1487396E-04  0.2530660E+04 -0.1313099E+02 -0.1053563E+01  0.3381928E+12 Line 10(103): nodal depth, y, M, V, p, EI
  0.6180000E+03  0.1203363E-04  0.2434721E+04 -0.1887477E+02 -0.8610302E+00  0.3381928E+12 Line 10(104): nodal depth, y, M, V, p, EI
  0.6240000E+03  0.9452463E-05  0.2307619E+04 -0.2350728E+02 -0.6831419E+00  0.3381928E+12 Line 10(105): nodal depth, y, M, V, p, EI
  0.6300000E+03  0.7116942E-05  0.2155768E+04 -0.2711512E+02 -0.5194699E+00  0.3381928E+12 Line 10(106): nodal depth, y, M, V, p, EI
  0.6360000E+03  0.5010900E-05  0.1985069E+04 -0.2978159E+02 -0.3693528E+00  0.3381928E+12 Line 10(107): nodal depth, y, M, V, p, EI
  0.6420000E+03  0.3116164E-05  0.1800939E+04 -0.3158544E+02 -0.2319335E+00  0.3381928E+12 Line 10(108): nodal depth, y, M, V, p, EI
  0.6480000E+03  0.1413134E-05  0.1608338E+04 -0.3259983E+02 -0.1061949E+00  0.3381928E+12 Line 10(109): nodal depth, y, M, V, p, EI
  0.6540000E+03 -0.1186903E-06  0.1411804E+04 -0.3289140E+02  0.9004763E-02  0.3381928E+12 Line 10(110): nodal depth, y, M, V, p, EI
  0.6600000E+03 -0.1500231E-05  0.1215498E+04 -0.3251969E+02  0.1148982E+00  0.3381928E+12 Line 10(111): nodal depth, y, M, V, p, EI
  0.6660000E+03 -0.2752384E-05  0.1023246E+04 -0.3153667E+02  0.2127767E+00  0.3381928E+12 Line 10(112): nodal depth, y, M, V, p, EI
  0.6720000E+03 -0.3895615E-05  0.8385852E+03 -0.2998646E+02  0.3039577E+00  0.3381928E+12 Line 10(113): nodal depth, y, M, V, p, EI
  0.6780000E+03 -0.4949579E-05  0.6648095E+03 -0.2790533E+02  0.3897541E+00  0.3381928E+12 Line 10(114): nodal depth, y, M, V, p, EI
  0.6840000E+03 -0.5932776E-05  0.5050199E+03 -0.2532173E+02  0.4714432E+00  0.3381928E+12 Line 10(115): nodal depth, y, M, V, p, EI
  0.6900000E+03 -0.6862215E-05  0.3621680E+03 -0.2225670E+02  0.5502362E+00  0.3381928E+12 Line 10(116): nodal depth, y, M, V, p, EI
  0.6960000E+03 -0.7753101E-05  0.2391000E+03 -0.1872425E+02  0.6272473E+00  0.3381928E+12 Line 10(117): nodal depth, y, M, V, p, EI
  0.7020000E+03 -0.8618536E-05  0.1385967E+03 -0.1473212E+02  0.7034625E+00  0.3381928E+12 Line 10(118): nodal depth, y, M, V, p, EI
  0.7080000E+03 -0.9469217E-05  0.6340867E+02 -0.1028260E+02  0.7797080E+00  0.3381928E+12 Line 10(119): nodal depth, y, M, V, p, EI
  0.7140000E+03 -0.1031315E-04  0.1628579E+02 -0.5373631E+01  0.8566165E+00  0.3381928E+12 Line 10(120): nodal depth, y, M, V, p, EI
  0.7200000E+03 -0.1115535E-04  0.0000000E+00  0.0000000E+00  0.9345939E+00  0.3381928E+12 Line 10(121): nodal depth, y, M, V, p, EI
    0                                                                           Line 11: Num. points on Ytop vs. Length curve for LRFD load case 1
  0.0000000E+00  0.7131133E+00  0.2800000E+07  0.6850000E+05  0.0000000E+00  0.3483496E+12 Line 10(  1): nodal depth, y, M, V, p, EI
  0.6000000E+01  0.6670752E+00  0.3228264E+07  0.6809290E+05 -0.1356988E+03  0.3483496E+12 Line 10(  2): nodal depth, y, M, V, p, EI
  0.1200000E+02  0.6213707E+00  0.3651518E+07  0.6682898E+05 -0.2856105E+03  0.3483496E+12 Line 10(  3): nodal depth, y, M, V, p, EI
  0.1800000E+02  0.5760435E+00  0.4064349E+07  0.6464312E+05 -0.4430074E+03  0.1998242E+12 Line 10(  4): nodal depth, y, M, V, p, EI
  0.2400000E+02  0.5314486E+00  0.4460957E+07  0.6151177E+05 -0.6007760E+03  0.1732322E+12 Line 10(  5): nodal depth, y, M, V, p, EI
  0.3000000E+02  0.4877808E+00  0.4835589E+07  0.5745402E+05 -0.7518071E+03  0.1527522E+12 Line 10(  6): nodal depth, y, M, V, p, EI
  0.3600000E+02  0.4452525E+00  0.5182728E+07  0.5253024E+05 -0.8894541E+03  0.1373457E+12 Line 10(  7): nodal depth, y, M, V, p, EI
  0.4200000E+02  0.4040827E+00  0.5497338E+07  0.4683796E+05 -0.1007971E+04  0.1259403E+12 Line 10(  8): nodal depth, y, M, V, p, EI
  0.4800000E+02  0.3644844E+00  0.5775072E+07  0.4050544E+05 -0.1102871E+04  0.1175365E+12 Line 10(  9): nodal depth, y, M, V, p, EI
  0.5400000E+02  0.3266548E+00  0.6012439E+07  0.3368335E+05 -0.1171159E+04  0.1113583E+12 Line 10( 10): nodal depth, y, M, V, p, EI
  0.6000000E+02  0.2907690E+00  0.6206915E+07  0.2653561E+05 -0.1211423E+04  0.1068987E+12 Line 10( 11): nodal depth, y, M, V, p, EI
  0.6600000E+02  0.2569735E+00  0.6356997E+07  0.1923002E+05 -0.1223774E+04  0.1037458E+12 Line 10( 12): nodal depth, y, M, V, p, EI
  0.7200000E+02  0.2253838E+00  0.6462195E+07  0.1192967E+05 -0.1209674E+04  0.1017070E+12 Line 10( 13): nodal depth, y, M, V, p, EI
  0.7800000E+02  0.1960815E+00  0.6522987E+07  0.4785652E+04 -0.1171667E+04  0.1005705E+12 Line 10( 14): nodal depth, y, M, V, p, EI
  0.8400000E+02  0.1691142E+00  0.6540724E+07 -0.2068581E+04 -0.1113077E+04  0.1002437E+12 Line 10( 15): nodal depth, y, M, V, p, EI
  0.9000000E+02  0.1444958E+00  0.6517509E+07 -0.8520868E+04 -0.1037685E+04  0.1006718E+12 Line 10( 16): nodal depth, y, M, V, p, EI
  0.9600000E+02  0.1222080E+00  0.6456063E+07 -0.1450279E+05 -0.9562896E+03  0.1018228E+12 Line 10( 17): nodal depth, y, M, V, p, EI
  0.1020000E+03  0.1022028E+00  0.6359335E+07 -0.2000820E+05 -0.8788453E+03  0.1036980E+12 Line 10( 18): nodal depth, y, M, V, p, EI
  0.1080000E+03  0.8440537E-01  0.6230141E+07 -0.2500501E+05 -0.7867603E+03  0.1063894E+12 Line 10( 19): nodal depth, y, M, V, p, EI
  0.1140000E+03  0.6871606E-01  0.6071833E+07 -0.2942605E+05 -0.6869181E+03  0.1099298E+12 Line 10( 20): nodal depth, y, M, V, p, EI
  0.1200000E+03  0.5501516E-01  0.5888050E+07 -0.3324168E+05 -0.5849592E+03  0.1144773E+12 Line 10( 21): nodal depth, y, M, V, p, EI
  0.1260000E+03  0.4316589E-01  0.5682514E+07 -0.3645191E+05 -0.4851172E+03  0.1201719E+12 Line 10( 22): nodal depth, y, M, V, p, EI
  0.1320000E+03  0.3301894E-01  0.5458875E+07 -0.3907827E+05 -0.3903358E+03  0.1272169E+12 Line 10( 23): nodal depth, y, M, V, p, EI
  0.1380000E+03  0.2441675E-01  0.5220606E+07 -0.4115675E+05 -0.3024904E+03  0.1358474E+12 Line 10( 24): nodal depth, y, M, V, p, EI
  0.1440000E+03  0.1719803E-01  0.4970927E+07 -0.4273209E+05 -0.2226242E+03  0.1463387E+12 Line 10( 25): nodal depth, y, M, V, p, EI
  0.1500000E+03  0.1120219E-01  0.4712776E+07 -0.4385344E+05 -0.1511585E+03  0.1589560E+12 Line 10( 26): nodal depth, y, M, V, p, EI
  0.1560000E+03  0.6273685E-02  0.4448783E+07 -0.4457113E+05 -0.8807031E+02  0.1739567E+12 Line 10( 27): nodal depth, y, M, V, p, EI
  0.1620000E+03  0.2265847E-02  0.4181274E+07 -0.4493444E+05 -0.3303549E+02  0.1914417E+12 Line 10( 28): nodal depth, y, M, V, p, EI
  0.1680000E+03 -0.9557157E-03  0.3912280E+07 -0.4499020E+05  0.1445038E+02  0.2202876E+12 Line 10( 29): nodal depth, y, M, V, p, EI
  0.1740000E+03 -0.3537923E-02  0.3643568E+07 -0.4478064E+05  0.5540181E+02  0.3476179E+12 Line 10( 30): nodal depth, y, M, V, p, EI
  0.1800000E+03 -0.5742795E-02  0.3376708E+07 -0.4440904E+05  0.6846685E+02  0.3480993E+12 Line 10( 31): nodal depth, y, M, V, p, EI
  0.1860000E+03 -0.7598452E-02  0.3112182E+07 -0.4375318E+05  0.1501512E+03  0.3485254E+12 Line 10( 32): nodal depth, y, M, V, p, EI
  0.1920000E+03 -0.9132645E-02  0.2852941E+07 -0.4274165E+05  0.1870264E+03  0.3488851E+12 Line 10( 33): nodal depth, y, M, V, p, EI
  0.1980000E+03 -0.1037245E-01  0.2600322E+07 -0.4152097E+05  0.2198656E+03  0.3491636E+12 Line 10( 34): nodal depth, y, M, V, p, EI
  0.2040000E+03 -0.1134416E-01  0.2355518E+07 -0.4011554E+05  0.2486117E+03  0.3493606E+12 Line 10( 35): nodal depth, y, M, V, p, EI
  0.2100000E+03 -0.1207314E-01  0.2119574E+07 -0.3854992E+05  0.2732621E+03  0.3494867E+12 Line 10( 36): nodal depth, y, M, V, p, EI
  0.2160000E+03 -0.1258379E-01  0.1893384E+07 -0.3684854E+05  0.2938641E+03  0.3495544E+12 Line 10( 37): nodal depth, y, M, V, p, EI
  0.2220000E+03 -0.1289944E-01  0.1677701E+07 -0.3503542E+05  0.3105089E+03  0.3495873E+12 Line 10( 38): nodal depth, y, M, V, p, EI
  0.2280000E+03 -0.1304233E-01  0.1473131E+07 -0.3313392E+05  0.3233272E+03  0.3496086E+12 Line 10( 39): nodal depth, y, M, V, p, EI
  0.2340000E+03 -0.1303352E-01  0.1280144E+07 -0.3116648E+05  0.3324838E+03  0.3496264E+12 Line 10( 40): nodal depth, y, M, V, p, EI
  0.2400000E+03 -0.1289290E-01  0.1099077E+07 -0.2915451E+05  0.3381725E+03  0.3496410E+12 Line 10( 41): nodal depth, y, M, V, p, EI
  0.2460000E+03 -0.1263912E-01  0.9301422E+06 -0.2711816E+05  0.3406108E+03  0.3496517E+12 Line 10( 42): nodal depth, y, M, V, p, EI
  0.2520000E+03 -0.1228957E-01  0.7734331E+06 -0.2507622E+05  0.3400355E+03  0.3496606E+12 Line 10( 43): nodal depth, y, M, V, p, EI
  0.2580000E+03 -0.1186039E-01  0.6289355E+06 -0.2304603E+05  0.3366973E+03  0.3496685E+12 Line 10( 44): nodal depth, y, M, V, p, EI
  0.2640000E+03 -0.1136645E-01  0.4965346E+06 -0.2104336E+05  0.3308572E+03  0.3496737E+12 Line 10( 45): nodal depth, y, M, V, p, EI
  0.2700000E+03 -0.1082140E-01  0.3760255E+06 -0.1908245E+05  0.3227814E+03  0.3496786E+12 Line 10( 46): nodal depth, y, M, V, p, EI
  0.2760000E+03 -0.1023764E-01  0.2671220E+06 -0.1717589E+05  0.3127384E+03  0.3496830E+12 Line 10( 47): nodal depth, y, M, V, p, EI
  0.2820000E+03 -0.9626372E-02  0.1694667E+06 -0.1533469E+05  0.3009950E+03  0.3496865E+12 Line 10( 48): nodal depth, y, M, V, p, EI
  0.2880000E+03 -0.8997660E-02  0.8264074E+05 -0.1356826E+05  0.2878134E+03  0.3496865E+12 Line 10( 49): nodal depth, y, M, V, p, EI
  0.2940000E+03 -0.8360440E-02  0.6172859E+04 -0.1188448E+05  0.2734480E+03  0.3496865E+12 Line 10( 50): nodal depth, y, M, V, p, EI
  0.3000000E+03 -0.7722585E-02 -0.6045114E+05 -0.1028970E+05  0.2581438E+03  0.3496865E+12 Line 10( 51): nodal depth, y, M, V, p, EI
  0.3060000E+03 -0.7090954E-02 -0.1177796E+06 -0.8788869E+04  0.2421337E+03  0.3496865E+12 Line 10( 52): nodal depth, y, M, V, p, EI
  0.3120000E+03 -0.6471447E-02 -0.1663867E+06 -0.7385558E+04  0.2256368E+03  0.3496865E+12 Line 10( 53): nodal depth, y, M, V, p, EI
  0.3180000E+03 -0.5869070E-02 -0.2068645E+06 -0.6082075E+04  0.2088575E+03  0.3496865E+12 Line 10( 54): nodal depth, y, M, V, p, EI
  0.3240000E+03 -0.5287990E-02 -0.2398154E+06 -0.4879550E+04  0.1919842E+03  0.3496848E+12 Line 10( 55): nodal depth, y, M, V, p, EI
  0.3300000E+03 -0.4731598E-02 -0.2658457E+06 -0.3778031E+04  0.1751886E+03  0.3496831E+12 Line 10( 56): nodal depth, y, M, V, p, EI
  0.3360000E+03 -0.4202576E-02 -0.2855588E+06 -0.2776590E+04  0.1586252E+03  0.3496821E+12 Line 10( 57): nodal depth, y, M, V, p, EI
  0.3420000E+03 -0.3702952E-02 -0.2995505E+06 -0.1873421E+04  0.1424311E+03  0.3496814E+12 Line 10( 58): nodal depth, y, M, V, p, EI
  0.3480000E+03 -0.3234167E-02 -0.3084030E+06 -0.1065949E+04  0.1267264E+03  0.3496810E+12 Line 10( 59): nodal depth, y, M, V, p, EI
  0.3540000E+03 -0.2797132E-02 -0.3126816E+06 -0.3509270E+03  0.1116141E+03  0.3496808E+12 Line 10( 60): nodal depth, y, M, V, p, EI
  0.3600000E+03 -0.2392288E-02 -0.3129299E+06  0.2754569E+03  0.9718054E+02  0.3496808E+12 Line 10( 61): nodal depth, y, M, V, p, EI
  0.3660000E+03 -0.2019661E-02 -0.3096676E+06  0.8174877E+03  0.8349638E+02  0.3496809E+12 Line 10( 62): nodal depth, y, M, V, p, EI
  0.3720000E+03 -0.1678914E-02 -0.3033875E+06  0.1279828E+04  0.7061702E+02  0.3496812E+12 Line 10( 63): nodal depth, y, M, V, p, EI
  0.3780000E+03 -0.1369402E-02 -0.2945535E+06  0.1667430E+04  0.5858361E+02  0.3496816E+12 Line 10( 64): nodal depth, y, M, V, p, EI
  0.3840000E+03 -0.1090213E-02 -0.2835991E+06  0.1985453E+04  0.4742403E+02  0.3496822E+12 Line 10( 65): nodal depth, y, M, V, p, EI
  0.3900000E+03 -0.8402219E-03 -0.2709265E+06  0.2239186E+04  0.3715383E+02  0.3496828E+12 Line 10( 66): nodal depth, y, M, V, p, EI
  0.3960000E+03 -0.6181224E-03 -0.2569059E+06  0.2433980E+04  0.2777742E+02  0.3496837E+12 Line 10( 67): nodal depth, y, M, V, p, EI
  0.4020000E+03 -0.4224714E-03 -0.2418754E+06  0.2575179E+04  0.1928906E+02  0.3496847E+12 Line 10( 68): nodal depth, y, M, V, p, EI
  0.4080000E+03 -0.2517215E-03 -0.2261412E+06  0.2668069E+04  0.1167408E+02  0.3496858E+12 Line 10( 69): nodal depth, y, M, V, p, EI
  0.4140000E+03 -0.1042527E-03 -0.2099779E+06  0.2717821E+04  0.4909914E+01  0.3496865E+12 Line 10( 70): nodal depth, y, M, V, p, EI
  0.4200000E+03  0.2159894E-04 -0.1936298E+06  0.2729452E+04 -0.1032765E+01  0.3496865E+12 Line 10( 71): nodal depth, y, M, V, p, EI
  0.4260000E+03  0.1275166E-03 -0.1773114E+06  0.2707787E+04 -0.6188994E+01  0.3496865E+12 Line 10( 72): nodal depth, y, M, V, p, EI
  0.4320000E+03  0.2151801E-03 -0.1612090E+06  0.2657425E+04 -0.1059850E+02  0.3496865E+12 Line 10( 73): nodal depth, y, M, V, p, EI
  0.4380000E+03  0.2862472E-03 -0.1454819E+06  0.2582715E+04 -0.1430475E+02  0.3496865E+12 Line 10( 74): nodal depth, y, M, V, p, EI
  0.4440000E+03  0.3423371E-03 -0.1302641E+06  0.2487739E+04 -0.1735399E+02  0.3496865E+12 Line 10( 75): nodal depth, y, M, V, p, EI
  0.4500000E+03  0.3850164E-03 -0.1156660E+06  0.2376293E+04 -0.1979445E+02  0.3496865E+12 Line 10( 76): nodal depth, y, M, V, p, EI
  0.4560000E+03  0.4157879E-03 -0.1017761E+06  0.2251883E+04 -0.2167555E+02  0.3496865E+12 Line 10( 77): nodal depth, y, M, V, p, EI
  0.4620000E+03  0.4360817E-03 -0.8866259E+05  0.2117715E+04 -0.2304716E+02  0.3496865E+12 Line 10( 78): nodal depth, y, M, V, p, EI
  0.4680000E+03  0.4472477E-03 -0.7637533E+05  0.1976697E+04 -0.2395898E+02  0.3496865E+12 Line 10( 79): nodal depth, y, M, V, p, EI
  0.4740000E+03  0.4505509E-03 -0.6494765E+05  0.1831440E+04 -0.2446001E+02  0.3496865E+12 Line 10( 80): nodal depth, y, M, V, p, EI
  0.4800000E+03  0.4471678E-03 -0.5439803E+05  0.1684266E+04 -0.2459799E+02  0.3496865E+12 Line 10( 81): nodal depth, y, M, V, p, EI
  0.4860000E+03  0.4381844E-03 -0.4473183E+05  0.1537215E+04 -0.2441901E+02  0.3496865E+12 Line 10( 82): nodal depth, y, M, V, p, EI
  0.4920000E+03  0.4245960E-03 -0.3594298E+05  0.1392056E+04 -0.2396716E+02  0.3496865E+12 Line 10( 83): nodal depth, y, M, V, p, EI
  0.4980000E+03  0.4073072E-03 -0.2801557E+05  0.1250302E+04 -0.2328423E+02  0.3496865E+12 Line 10( 84): nodal depth, y, M, V, p, EI
  0.5040000E+03  0.3871342E-03 -0.2092531E+05  0.1113221E+04 -0.2240948E+02  0.3496865E+12 Line 10( 85): nodal depth, y, M, V, p, EI
  0.5100000E+03  0.3648070E-03 -0.1464098E+05  0.9818541E+03 -0.2137946E+02  0.3496865E+12 Line 10( 86): nodal depth, y, M, V, p, EI
  0.5160000E+03  0.3409725E-03 -0.9125751E+04  0.8570320E+03 -0.2022790E+02  0.3496865E+12 Line 10( 87): nodal depth, y, M, V, p, EI
  0.5220000E+03  0.3161986E-03 -0.4338371E+04  0.7393914E+03 -0.1898564E+02  0.3496865E+12 Line 10( 88): nodal depth, y, M, V, p, EI
  0.5280000E+03  0.2909779E-03 -0.2343063E+03  0.6293926E+03 -0.1768061E+02  0.3496865E+12 Line 10( 89): nodal depth, y, M, V, p, EI
  0.5340000E+03  0.2657332E-03  0.3233265E+04  0.5273374E+03 -0.1633781E+02  0.3496865E+12 Line 10( 90): nodal depth, y, M, V, p, EI
  0.5400000E+03  0.2408213E-03  0.6112551E+04  0.4333858E+03 -0.1497940E+02  0.3496865E+12 Line 10( 91): nodal depth, y, M, V, p, EI
  0.5460000E+03  0.2165388E-03  0.8452343E+04  0.3475734E+03 -0.1362474E+02  0.3496865E+12 Line 10( 92): nodal depth, y, M, V, p, EI
  0.5520000E+03  0.1931263E-03  0.1030132E+05  0.2698275E+03 -0.1229053E+02  0.3496865E+12 Line 10( 93): nodal depth, y, M, V, p, EI
  0.5580000E+03  0.1707744E-03  0.1170743E+05  0.1999832E+03 -0.1099090E+02  0.3496865E+12 Line 10( 94): nodal depth, y, M, V, p, EI
  0.5640000E+03  0.1496278E-03  0.1271743E+05  0.1377979E+03 -0.9737542E+01  0.3496865E+12 Line 10( 95): nodal depth, y, M, V, p, EI
  0.5700000E+03  0.1297904E-03  0.1337638E+05  0.8296556E+02 -0.8539913E+01  0.3496865E+12 Line 10( 96): nodal depth, y, M, V, p, EI
  0.5760000E+03  0.1113301E-03  0.1372738E+05  0.3512978E+02 -0.7405346E+01  0.3496865E+12 Line 10( 97): nodal depth, y, M, V, p, EI
  0.5820000E+03  0.9428303E-04  0.1381125E+05 -0.6103985E+01 -0.6339242E+01  0.3496865E+12 Line 10( 98): nodal depth, y, M, V, p, EI
  0.5880000E+03  0.7865782E-04  0.1366638E+05 -0.4115743E+02 -0.5345238E+01  0.3496865E+12 Line 10( 99): nodal depth, y, M, V, p, EI
  0.5940000E+03  0.6443956E-04  0.1332855E+05 -0.7046928E+02 -0.4425378E+01  0.3496865E+12 Line 10(100): nodal depth, y, M, V, p, EI
  0.6000000E+03  0.5159346E-04  0.1283090E+05 -0.9448627E+02 -0.3580285E+01  0.3496865E+12 Line 10(101): nodal depth, y, M, V, p, EI
  0.6060000E+03  0.4006829E-04  0.1220386E+05 -0.1136551E+03 -0.2809326E+01  0.3496865E+12 Line 10(102): nodal depth, y, M, V, p, EI
  0.6120000E+03  0.2979950E-04  0.1147521E+05 -0.1284154E+03 -0.2110780E+01  0.3496865E+12 Line 10(103): nodal depth, y, M, V, p, EI
  0.6180000E+03  0.2071208E-04  0.1067013E+05 -0.1391937E+03 -0.1481991E+01  0.3496865E+12 Line 10(104): nodal depth, y, M, V, p, EI
  0.6240000E+03  0.1272314E-04  0.9811289E+04 -0.1463983E+03 -0.9195178E+00  0.3496865E+12 Line 10(105): nodal depth, y, M, V, p, EI
  0.6300000E+03  0.5744264E-05  0.8918965E+04 -0.1504146E+03 -0.4192773E+00  0.3496865E+12 Line 10(106): nodal depth, y, M, V, p, EI
  0.6360000E+03 -0.3164079E-06  0.8011203E+04 -0.1516025E+03  0.2332239E-01  0.3496865E+12 Line 10(107): nodal depth, y, M, V, p, EI
  0.6420000E+03 -0.5552332E-05  0.7103971E+04 -0.1502928E+03  0.4132554E+00  0.3496865E+12 Line 10(108): nodal depth, y, M, V, p, EI
  0.6480000E+03 -0.1005691E-04  0.6211342E+04 -0.1467857E+03  0.7557610E+00  0.3496865E+12 Line 10(109): nodal depth, y, M, V, p, EI
  0.6540000E+03 -0.1392203E-04  0.5345681E+04 -0.1413497E+03  0.1056233E+01  0.3496865E+12 Line 10(110): nodal depth, y, M, V, p, EI
  0.6600000E+03 -0.1723681E-04  0.4517838E+04 -0.1342207E+03  0.1320116E+01  0.3496865E+12 Line 10(111): nodal depth, y, M, V, p, EI
  0.6660000E+03 -0.2008649E-04  0.3737344E+04 -0.1256019E+03  0.1552813E+01  0.3496865E+12 Line 10(112): nodal depth, y, M, V, p, EI
  0.6720000E+03 -0.2255141E-04  0.3012608E+04 -0.1156647E+03  0.1759588E+01  0.3496865E+12 Line 10(113): nodal depth, y, M, V, p, EI
  0.6780000E+03 -0.2470619E-04  0.2351100E+04 -0.1045495E+03  0.1945486E+01  0.3496865E+12 Line 10(114): nodal depth, y, M, V, p, EI
  0.6840000E+03 -0.2661892E-04  0.1759539E+04 -0.9236728E+02  0.2115250E+01  0.3496865E+12 Line 10(115): nodal depth, y, M, V, p, EI
  0.6900000E+03 -0.2835050E-04  0.1244060E+04 -0.7920180E+02  0.2273242E+01  0.3496865E+12 Line 10(116): nodal depth, y, M, V, p, EI
  0.6960000E+03 -0.2995401E-04  0.8103684E+03 -0.6511199E+02  0.2423362E+01  0.3496865E+12 Line 10(117): nodal depth, y, M, V, p, EI
  0.7020000E+03 -0.3147410E-04  0.4638871E+03 -0.5013496E+02  0.2568980E+01  0.3496865E+12 Line 10(118): nodal depth, y, M, V, p, EI
  0.7080000E+03 -0.3294643E-04  0.2098711E+03 -0.3428946E+02  0.2712853E+01  0.3496865E+12 Line 10(119): nodal depth, y, M, V, p, EI
  0.7140000E+03 -0.3439715E-04  0.5350970E+02 -0.1757975E+02  0.2857049E+01  0.3496865E+12 Line 10(120): nodal depth, y, M, V, p, EI
  0.7200000E+03 -0.3584236E-04  0.0000000E+00  0.0000000E+00  0.3002870E+01  0.3496865E+12 Line 10(121): nodal depth, y, M, V, p, EI
    0                                                                           Line 11: Num. points on Ytop vs. Length curve for LRFD load case 2
  0.0000000E+00  0.1720425E+00  0.8000000E+06  0.3525000E+05  0.0000000E+00  0.3408073E+12 Line 10(  1): nodal depth, y, M, V, p, EI
  0.6000000E+01  0.1629788E+00  0.1016734E+07  0.3501711E+05 -0.7763067E+02  0.3408073E+12 Line 10(  2): nodal depth, y, M, V, p, EI
  0.1200000E+02  0.1540225E+00  0.1230612E+07  0.3433316E+05 -0.1503536E+03  0.3408073E+12 Line 10(  3): nodal depth, y, M, V, p, EI
  0.1800000E+02  0.1451962E+00  0.1439002E+07  0.3323249E+05 -0.2165360E+03  0.3407700E+12 Line 10(  4): nodal depth, y, M, V, p, EI
  0.2400000E+02  0.1365219E+00  0.1639508E+07  0.3175698E+05 -0.2752996E+03  0.3407480E+12 Line 10(  5): nodal depth, y, M, V, p, EI
  0.3000000E+02  0.1280208E+00  0.1830004E+07  0.2995237E+05 -0.3262378E+03  0.3407245E+12 Line 10(  6): nodal depth, y, M, V, p, EI
  0.3600000E+02  0.1197131E+00  0.2008644E+07  0.2786591E+05 -0.3692478E+03  0.3407002E+12 Line 10(  7): nodal depth, y, M, V, p, EI
  0.4200000E+02  0.1116176E+00  0.2173868E+07  0.2554488E+05 -0.4044280E+03  0.3406762E+12 Line 10(  8): nodal depth, y, M, V, p, EI
  0.4800000E+02  0.1037518E+00  0.2324400E+07  0.2303556E+05 -0.4320143E+03  0.3406528E+12 Line 10(  9): nodal depth, y, M, V, p, EI
  0.5400000E+02  0.9613168E-01  0.2459238E+07  0.2038250E+05 -0.4523387E+03  0.3406293E+12 Line 10( 10): nodal depth, y, M, V, p, EI
  0.6000000E+02  0.8877147E-01  0.2577641E+07  0.1762808E+05 -0.4658010E+03  0.3406088E+12 Line 10( 11): nodal depth, y, M, V, p, EI
  0.6600000E+02  0.8168369E-01  0.2679118E+07  0.1481213E+05 -0.4728489E+03  0.3405885E+12 Line 10( 12): nodal depth, y, M, V, p, EI
  0.7200000E+02  0.7487909E-01  0.2763409E+07  0.1197169E+05 -0.4739624E+03  0.3405728E+12 Line 10( 13): nodal depth, y, M, V, p, EI
  0.7800000E+02  0.6836660E-01  0.2830469E+07  0.9140882E+04 -0.4696417E+03  0.3405545E+12 Line 10( 14): nodal depth, y, M, V, p, EI
  0.8400000E+02  0.6215332E-01  0.2880449E+07  0.6350769E+04 -0.4603961E+03  0.3405411E+12 Line 10( 15): nodal depth, y, M, V, p, EI
  0.9000000E+02  0.5624454E-01  0.2913679E+07  0.3629382E+04 -0.4467329E+03  0.3405324E+12 Line 10( 16): nodal depth, y, M, V, p, EI
  0.9600000E+02  0.5064378E-01  0.2930649E+07  0.9999548E+03 -0.4297427E+03  0.3405281E+12 Line 10( 17): nodal depth, y, M, V, p, EI
  0.1020000E+03  0.4535285E-01  0.2931968E+07 -0.1521715E+04 -0.4108137E+03  0.3405277E+12 Line 10( 18): nodal depth, y, M, V, p, EI
  0.1080000E+03  0.4037188E-01  0.2918320E+07 -0.3919913E+04 -0.3885858E+03  0.3405312E+12 Line 10( 19): nodal depth, y, M, V, p, EI
  0.1140000E+03  0.3569943E-01  0.2890504E+07 -0.6176706E+04 -0.3636783E+03  0.3405384E+12 Line 10( 20): nodal depth, y, M, V, p, EI
  0.1200000E+03  0.3133254E-01  0.2849420E+07 -0.8277749E+04 -0.3366694E+03  0.3405493E+12 Line 10( 21): nodal depth, y, M, V, p, EI
  0.1260000E+03  0.2726688E-01  0.2796041E+07 -0.1021204E+05 -0.3080941E+03  0.3405640E+12 Line 10( 22): nodal depth, y, M, V, p, EI
  0.1320000E+03  0.2349677E-01  0.2731400E+07 -0.1197166E+05 -0.2784444E+03  0.3405787E+12 Line 10( 23): nodal depth, y, M, V, p, EI
  0.1380000E+03  0.2001538E-01  0.2656569E+07 -0.1355150E+05 -0.2481689E+03  0.3405929E+12 Line 10( 24): nodal depth, y, M, V, p, EI
  0.1440000E+03  0.1681479E-01  0.2572641E+07 -0.1494903E+05 -0.2176745E+03  0.3406098E+12 Line 10( 25): nodal depth, y, M, V, p, EI
  0.1500000E+03  0.1388610E-01  0.2480720E+07 -0.1616403E+05 -0.1873271E+03  0.3406256E+12 Line 10( 26): nodal depth, y, M, V, p, EI
  0.1560000E+03  0.1121960E-01  0.2381904E+07 -0.1719837E+05 -0.1574533E+03  0.3406429E+12 Line 10( 27): nodal depth, y, M, V, p, EI
  0.1620000E+03  0.8804819E-02  0.2277274E+07 -0.1805575E+05 -0.1283412E+03  0.3406598E+12 Line 10( 28): nodal depth, y, M, V, p, EI
  0.1680000E+03  0.6630697E-02  0.2167885E+07 -0.1874150E+05 -0.1002423E+03  0.3406772E+12 Line 10( 29): nodal depth, y, M, V, p, EI
  0.1740000E+03  0.4685659E-02  0.2054755E+07 -0.1926235E+05 -0.7337263E+02  0.3406937E+12 Line 10( 30): nodal depth, y, M, V, p, EI
  0.1800000E+03  0.2957741E-02  0.1938858E+07 -0.1958826E+05 -0.3526409E+02  0.3407107E+12 Line 10( 31): nodal depth, y, M, V, p, EI
  0.1860000E+03  0.1434685E-02  0.1821573E+07 -0.1977911E+05 -0.2835403E+02  0.3407255E+12 Line 10( 32): nodal depth, y, M, V, p, EI
  0.1920000E+03  0.1040914E-03  0.1703157E+07 -0.1987057E+05 -0.2132064E+01  0.3407414E+12 Line 10( 33): nodal depth, y, M, V, p, EI
  0.1980000E+03 -0.1046561E-02  0.1584559E+07 -0.1981040E+05  0.2218903E+02  0.3407541E+12 Line 10( 34): nodal depth, y, M, V, p, EI
  0.2040000E+03 -0.2029807E-02  0.1466664E+07 -0.1961035E+05  0.4449542E+02  0.3407676E+12 Line 10( 35): nodal depth, y, M, V, p, EI
  0.2100000E+03 -0.2858109E-02  0.1350281E+07 -0.1928274E+05  0.6470792E+02  0.3407786E+12 Line 10( 36): nodal depth, y, M, V, p, EI
  0.2160000E+03 -0.3543767E-02  0.1236146E+07 -0.1884028E+05  0.8277957E+02  0.3407895E+12 Line 10( 37): nodal depth, y, M, V, p, EI
  0.2220000E+03 -0.4098843E-02  0.1124915E+07 -0.1829586E+05  0.9869314E+02  0.3407987E+12 Line 10( 38): nodal depth, y, M, V, p, EI
  0.2280000E+03 -0.4535088E-02  0.1017168E+07 -0.1766240E+05  0.1124584E+03  0.3408073E+12 Line 10( 39): nodal depth, y, M, V, p, EI
  0.2340000E+03 -0.4863889E-02  0.9134077E+06 -0.1695270E+05  0.1241097E+03  0.3408145E+12 Line 10( 40): nodal depth, y, M, V, p, EI
  0.2400000E+03 -0.5096207E-02  0.8140596E+06 -0.1617926E+05  0.1337028E+03  0.3408212E+12 Line 10( 41): nodal depth, y, M, V, p, EI
  0.2460000E+03 -0.5242538E-02  0.7194752E+06 -0.1535422E+05  0.1413124E+03  0.3408263E+12 Line 10( 42): nodal depth, y, M, V, p, EI
  0.2520000E+03 -0.5312875E-02  0.6299342E+06 -0.1448919E+05  0.1470296E+03  0.3408322E+12 Line 10( 43): nodal depth, y, M, V, p, EI
  0.2580000E+03 -0.5316675E-02  0.5456478E+06 -0.1359522E+05  0.1509590E+03  0.3408354E+12 Line 10( 44): nodal depth, y, M, V, p, EI
  0.2640000E+03 -0.5262842E-02  0.4667626E+06 -0.1268270E+05  0.1532161E+03  0.3408396E+12 Line 10( 45): nodal depth, y, M, V, p, EI
  0.2700000E+03 -0.5159709E-02  0.3933647E+06 -0.1176127E+05  0.1539252E+03  0.3408433E+12 Line 10( 46): nodal depth, y, M, V, p, EI
  0.2760000E+03 -0.5015029E-02  0.3254842E+06 -0.1083985E+05  0.1532167E+03  0.3408461E+12 Line 10( 47): nodal depth, y, M, V, p, EI
  0.2820000E+03 -0.4835971E-02  0.2630996E+06 -0.9926523E+04  0.1512251E+03  0.3408499E+12 Line 10( 48): nodal depth, y, M, V, p, EI
  0.2880000E+03 -0.4629126E-02  0.2061430E+06 -0.9028587E+04  0.1480869E+03  0.3408546E+12 Line 10( 49): nodal depth, y, M, V, p, EI
  0.2940000E+03 -0.4400508E-02  0.1545051E+06 -0.8152509E+04  0.1439390E+03  0.3408546E+12 Line 10( 50): nodal depth, y, M, V, p, EI
  0.3000000E+03 -0.4155571E-02  0.1080395E+06 -0.7303942E+04  0.1389167E+03  0.3408546E+12 Line 10( 51): nodal depth, y, M, V, p, EI
  0.3060000E+03 -0.3899224E-02  0.6656826E+05 -0.6487735E+04  0.1331523E+03  0.3408546E+12 Line 10( 52): nodal depth, y, M, V, p, EI
  0.3120000E+03 -0.3635846E-02  0.2988648E+05 -0.5707957E+04  0.1267739E+03  0.3408546E+12 Line 10( 53): nodal depth, y, M, V, p, EI
  0.3180000E+03 -0.3369312E-02 -0.2233251E+04 -0.4967923E+04  0.1199042E+03  0.3408546E+12 Line 10( 54): nodal depth, y, M, V, p, EI
  0.3240000E+03 -0.3103013E-02 -0.3003630E+05 -0.4270231E+04  0.1126596E+03  0.3408546E+12 Line 10( 55): nodal depth, y, M, V, p, EI
  0.3300000E+03 -0.2839887E-02 -0.5378177E+05 -0.3616804E+04  0.1051493E+03  0.3408546E+12 Line 10( 56): nodal depth, y, M, V, p, EI
  0.3360000E+03 -0.2582441E-02 -0.7373858E+05 -0.3008932E+04  0.9747483E+02  0.3408546E+12 Line 10( 57): nodal depth, y, M, V, p, EI
  0.3420000E+03 -0.2332783E-02 -0.9018181E+05 -0.2447319E+04  0.8972950E+02  0.3408546E+12 Line 10( 58): nodal depth, y, M, V, p, EI
  0.3480000E+03 -0.2092650E-02 -0.1033893E+06 -0.1932136E+04  0.8199820E+02  0.3408546E+12 Line 10( 59): nodal depth, y, M, V, p, EI
  0.3540000E+03 -0.1863437E-02 -0.1136385E+06 -0.1463070E+04  0.7435714E+02  0.3408546E+12 Line 10( 60): nodal depth, y, M, V, p, EI
  0.3600000E+03 -0.1646225E-02 -0.1212039E+06 -0.1039377E+04  0.6687387E+02  0.3408546E+12 Line 10( 61): nodal depth, y, M, V, p, EI
  0.3660000E+03 -0.1441815E-02 -0.1263545E+06 -0.6599334E+03  0.5960732E+02  0.3408546E+12 Line 10( 62): nodal depth, y, M, V, p, EI
  0.3720000E+03 -0.1250750E-02 -0.1293515E+06 -0.3232874E+03  0.5260802E+02  0.3408546E+12 Line 10( 63): nodal depth, y, M, V, p, EI
  0.3780000E+03 -0.1073347E-02 -0.1304467E+06 -0.2770844E+02  0.4591829E+02  0.3408546E+12 Line 10( 64): nodal depth, y, M, V, p, EI
  0.3840000E+03 -0.9097208E-03 -0.1298809E+06  0.2287644E+03  0.3957266E+02  0.3408546E+12 Line 10( 65): nodal depth, y, M, V, p, EI
  0.3900000E+03 -0.7598125E-03 -0.1278826E+06  0.4482770E+03  0.3359821E+02  0.3408546E+12 Line 10( 66): nodal depth, y, M, V, p, EI
  0.3960000E+03 -0.6234108E-03 -0.1246670E+06  0.6331168E+03  0.2801507E+02  0.3408546E+12 Line 10( 67): nodal depth, y, M, V, p, EI
  0.4020000E+03 -0.5001760E-03 -0.1204352E+06  0.7856726E+03  0.2283687E+02  0.3408546E+12 Line 10( 68): nodal depth, y, M, V, p, EI
  0.4080000E+03 -0.3896611E-03 -0.1153739E+06  0.9083971E+03  0.1807130E+02  0.3408546E+12 Line 10( 69): nodal depth, y, M, V, p, EI
  0.4140000E+03 -0.2913317E-03 -0.1096550E+06  0.1003773E+04  0.1372063E+02  0.3408546E+12 Line 10( 70): nodal depth, y, M, V, p, EI
  0.4200000E+03 -0.2045838E-03 -0.1034355E+06  0.1074282E+04  0.9782284E+01  0.3408546E+12 Line 10( 71): nodal depth, y, M, V, p, EI
  0.4260000E+03 -0.1287604E-03 -0.9685751E+05  0.1122377E+04  0.6249362E+01  0.3408546E+12 Line 10( 72): nodal depth, y, M, V, p, EI
  0.4320000E+03 -0.6316672E-04 -0.9004864E+05  0.1150458E+04  0.3111221E+01  0.3408546E+12 Line 10( 73): nodal depth, y, M, V, p, EI
  0.4380000E+03 -0.7083735E-05 -0.8312228E+05  0.1160854E+04  0.3539983E+00  0.3408546E+12 Line 10( 74): nodal depth, y, M, V, p, EI
  0.4440000E+03  0.4022013E-04 -0.7617810E+05  0.1155799E+04 -0.2038867E+01  0.3408546E+12 Line 10( 75): nodal depth, y, M, V, p, EI
  0.4500000E+03  0.7947830E-04 -0.6930268E+05  0.1137424E+04 -0.4086137E+01  0.3408546E+12 Line 10( 76): nodal depth, y, M, V, p, EI
  0.4560000E+03  0.1114169E-03 -0.6257013E+05  0.1107741E+04 -0.5808306E+01  0.3408546E+12 Line 10( 77): nodal depth, y, M, V, p, EI
  0.4620000E+03  0.1367471E-03 -0.5604286E+05  0.1068635E+04 -0.7227160E+01  0.3408546E+12 Line 10( 78): nodal depth, y, M, V, p, EI
  0.4680000E+03  0.1561582E-03 -0.4977235E+05  0.1021857E+04 -0.8365370E+01  0.3408546E+12 Line 10( 79): nodal depth, y, M, V, p, EI
  0.4740000E+03  0.1703125E-03 -0.4379996E+05  0.9690226E+03 -0.9246117E+01  0.3408546E+12 Line 10( 80): nodal depth, y, M, V, p, EI
  0.4800000E+03  0.1798408E-03 -0.3815775E+05  0.9116060E+03 -0.9892757E+01  0.3408546E+12 Line 10( 81): nodal depth, y, M, V, p, EI
  0.4860000E+03  0.1853390E-03 -0.3286936E+05  0.8509422E+03 -0.1032852E+02  0.3408546E+12 Line 10( 82): nodal depth, y, M, V, p, EI
  0.4920000E+03  0.1873656E-03 -0.2795079E+05  0.7882280E+03 -0.1057622E+02  0.3408546E+12 Line 10( 83): nodal depth, y, M, V, p, EI
  0.4980000E+03  0.1864402E-03 -0.2341126E+05  0.7245250E+03 -0.1065809E+02  0.3408546E+12 Line 10( 84): nodal depth, y, M, V, p, EI
  0.5040000E+03  0.1830421E-03 -0.1925399E+05  0.6607643E+03 -0.1059549E+02  0.3408546E+12 Line 10( 85): nodal depth, y, M, V, p, EI
  0.5100000E+03  0.1776104E-03 -0.1547699E+05  0.5977513E+03 -0.1040883E+02  0.3408546E+12 Line 10( 86): nodal depth, y, M, V, p, EI
  0.5160000E+03  0.1705442E-03 -0.1207376E+05  0.5361726E+03 -0.1011739E+02  0.3408546E+12 Line 10( 87): nodal depth, y, M, V, p, EI
  0.5220000E+03  0.1622027E-03 -0.9034022E+04  0.4766028E+03 -0.9739208E+01  0.3408546E+12 Line 10( 88): nodal depth, y, M, V, p, EI
  0.5280000E+03  0.1529071E-03 -0.6344342E+04  0.4195121E+03 -0.9291053E+01  0.3408546E+12 Line 10( 89): nodal depth, y, M, V, p, EI
  0.5340000E+03  0.1429415E-03 -0.3988753E+04  0.3652739E+03 -0.8788328E+01  0.3408546E+12 Line 10( 90): nodal depth, y, M, V, p, EI
  0.5400000E+03  0.1325545E-03 -0.1949301E+04  0.3141737E+03 -0.8245063E+01  0.3408546E+12 Line 10( 91): nodal depth, y, M, V, p, EI
  0.5460000E+03  0.1219617E-03 -0.2065527E+03  0.2664169E+03 -0.7673901E+01  0.3408546E+12 Line 10( 92): nodal depth, y, M, V, p, EI
  0.5520000E+03  0.1113471E-03  0.1259948E+04  0.2221368E+03 -0.7086113E+01  0.3408546E+12 Line 10( 93): nodal depth, y, M, V, p, EI
  0.5580000E+03  0.1008655E-03  0.2471272E+04  0.1814036E+03 -0.6491618E+01  0.3408546E+12 Line 10( 94): nodal depth, y, M, V, p, EI
  0.5640000E+03  0.9064495E-04  0.3448747E+04  0.1442317E+03 -0.5899032E+01  0.3408546E+12 Line 10( 95): nodal depth, y, M, V, p, EI
  0.5700000E+03  0.8078864E-04  0.4213646E+04  0.1105874E+03 -0.5315709E+01  0.3408546E+12 Line 10( 96): nodal depth, y, M, V, p, EI
  0.5760000E+03  0.7137736E-04  0.4786923E+04  0.8039689E+02 -0.4747809E+01  0.3408546E+12 Line 10( 97): nodal depth, y, M, V, p, EI
  0.5820000E+03  0.6247166E-04  0.5188987E+04  0.5355238E+02 -0.4200363E+01  0.3408546E+12 Line 10( 98): nodal depth, y, M, V, p, EI
  0.5880000E+03  0.5411400E-04  0.5439521E+04  0.2991924E+02 -0.3677349E+01  0.3408546E+12 Line 10( 99): nodal depth, y, M, V, p, EI
  0.5940000E+03  0.4633085E-04  0.5557339E+04  0.9341901E+01 -0.3181765E+01  0.3408546E+12 Line 10(100): nodal depth, y, M, V, p, EI
  0.6000000E+03  0.3913465E-04  0.5560275E+04 -0.8350544E+01 -0.2715716E+01  0.3408546E+12 Line 10(101): nodal depth, y, M, V, p, EI
  0.6060000E+03  0.3252571E-04  0.5465105E+04 -0.2333916E+02 -0.2280489E+01  0.3408546E+12 Line 10(102): nodal depth, y, M, V, p, EI
  0.6120000E+03  0.2649397E-04  0.5287505E+04 -0.3581055E+02 -0.1876640E+01  0.3408546E+12 Line 10(103): nodal depth, y, M, V, p, EI
  0.6180000E+03  0.2102068E-04  0.5042023E+04 -0.4595269E+02 -0.1504072E+01  0.3408546E+12 Line 10(104): nodal depth, y, M, V, p, EI
  0.6240000E+03  0.1607992E-04  0.4742087E+04 -0.5395126E+02 -0.1162117E+01  0.3408546E+12 Line 10(105): nodal depth, y, M, V, p, EI
  0.6300000E+03  0.1164000E-04  0.4400025E+04 -0.5998644E+02 -0.8496108E+00  0.3408546E+12 Line 10(106): nodal depth, y, M, V, p, EI
  0.6360000E+03  0.7664802E-05  0.4027109E+04 -0.6423019E+02 -0.5649717E+00  0.3408546E+12 Line 10(107): nodal depth, y, M, V, p, EI
  0.6420000E+03  0.4114931E-05  0.3633609E+04 -0.6684391E+02 -0.3062709E+00  0.3408546E+12 Line 10(108): nodal depth, y, M, V, p, EI
  0.6480000E+03  0.9488310E-06  0.3228861E+04 -0.6797664E+02 -0.7130319E-01  0.3408546E+12 Line 10(109): nodal depth, y, M, V, p, EI
  0.6540000E+03 -0.1876247E-05  0.2821349E+04 -0.6776351E+02  0.1423466E+00  0.3408546E+12 Line 10(110): nodal depth, y, M, V, p, EI
  0.6600000E+03 -0.4403343E-05  0.2418790E+04 -0.6632475E+02  0.3372390E+00  0.3408546E+12 Line 10(111): nodal depth, y, M, V, p, EI
  0.6660000E+03 -0.6674973E-05  0.2028223E+04 -0.6376498E+02  0.5160176E+00  0.3408546E+12 Line 10(112): nodal depth, y, M, V, p, EI
  0.6720000E+03 -0.8732389E-05  0.1656110E+04 -0.6017288E+02  0.6813500E+00  0.3408546E+12 Line 10(113): nodal depth, y, M, V, p, EI
  0.6780000E+03 -0.1061489E-04  0.1308424E+04 -0.5562122E+02  0.8358686E+00  0.3408546E+12 Line 10(114): nodal depth, y, M, V, p, EI
  0.6840000E+03 -0.1235920E-04  0.9907497E+03 -0.5016727E+02  0.9821140E+00  0.3408546E+12 Line 10(115): nodal depth, y, M, V, p, EI
  0.6900000E+03 -0.1399887E-04  0.7083710E+03 -0.4385350E+02  0.1122478E+01  0.3408546E+12 Line 10(116): nodal depth, y, M, V, p, EI
  0.6960000E+03 -0.1556373E-04  0.4663583E+03 -0.3670861E+02  0.1259149E+01  0.3408546E+12 Line 10(117): nodal depth, y, M, V, p, EI
  0.7020000E+03 -0.1707933E-04  0.2696466E+03 -0.2874902E+02  0.1394050E+01  0.3408546E+12 Line 10(118): nodal depth, y, M, V, p, EI
  0.7080000E+03 -0.1856645E-04  0.1231042E+03 -0.1998051E+02  0.1528786E+01  0.3408546E+12 Line 10(119): nodal depth, y, M, V, p, EI
  0.7140000E+03 -0.2004057E-04  0.3159057E+02 -0.1040040E+02  0.1664582E+01  0.3408546E+12 Line 10(120): nodal depth, y, M, V, p, EI
  0.7200000E+03 -0.2151135E-04  0.0000000E+00  0.0000000E+00  0.1802219E+01  0.3408546E+12 Line 10(121): nodal depth, y, M, V, p, EI
    0                                                                           Line 11: Num. points on Ytop vs. Length curve for LRFD load case 3
  0.0000000E+00  0.1287997E+00  0.6000000E+06  0.2700000E+05  0.0000000E+00  0.3464146E+12 Line 10(  1): nodal depth, y, M, V, p, EI
  0.6000000E+01  0.1220329E+00  0.7650450E+06  0.2681624E+05 -0.6125329E+02  0.3464146E+12 Line 10(  2): nodal depth, y, M, V, p, EI
  0.1200000E+02  0.1153456E+00  0.9278492E+06  0.2627998E+05 -0.1174996E+03  0.3464146E+12 Line 10(  3): nodal depth, y, M, V, p, EI
  0.1800000E+02  0.1087548E+00  0.1086380E+07  0.2542351E+05 -0.1679901E+03  0.3463949E+12 Line 10(  4): nodal depth, y, M, V, p, EI
  0.2400000E+02  0.1022768E+00  0.1238812E+07  0.2428239E+05 -0.2123841E+03  0.3463820E+12 Line 10(  5): nodal depth, y, M, V, p, EI
  0.3000000E+02  0.9592766E-01  0.1383541E+07  0.2289348E+05 -0.2505865E+03  0.3463689E+12 Line 10(  6): nodal depth, y, M, V, p, EI
  0.3600000E+02  0.8972227E-01  0.1519184E+07  0.2129375E+05 -0.2826573E+03  0.3463566E+12 Line 10(  7): nodal depth, y, M, V, p, EI
  0.4200000E+02  0.8367479E-01  0.1644580E+07  0.1951949E+05 -0.3087598E+03  0.3463422E+12 Line 10(  8): nodal depth, y, M, V, p, EI
  0.4800000E+02  0.7779825E-01  0.1758783E+07  0.1760583E+05 -0.3291289E+03  0.3463297E+12 Line 10(  9): nodal depth, y, M, V, p, EI
  0.5400000E+02  0.7210453E-01  0.1861056E+07  0.1558629E+05 -0.3440505E+03  0.3463167E+12 Line 10( 10): nodal depth, y, M, V, p, EI
  0.6000000E+02  0.6660426E-01  0.1950856E+07  0.1349260E+05 -0.3538474E+03  0.3463063E+12 Line 10( 11): nodal depth, y, M, V, p, EI
  0.6600000E+02  0.6130680E-01  0.2027826E+07  0.1135445E+05 -0.3588695E+03  0.3462945E+12 Line 10( 12): nodal depth, y, M, V, p, EI
  0.7200000E+02  0.5622015E-01  0.2091782E+07  0.9199383E+04 -0.3594847E+03  0.3462854E+12 Line 10( 13): nodal depth, y, M, V, p, EI
  0.7800000E+02  0.5135096E-01  0.2142699E+07  0.7052710E+04 -0.3560730E+03  0.3462785E+12 Line 10( 14): nodal depth, y, M, V, p, EI
  0.8400000E+02  0.4670453E-01  0.2180697E+07  0.4937432E+04 -0.3490196E+03  0.3462717E+12 Line 10( 15): nodal depth, y, M, V, p, EI
  0.9000000E+02  0.4228481E-01  0.2206028E+07  0.2874246E+04 -0.3387088E+03  0.3462655E+12 Line 10( 16): nodal depth, y, M, V, p, EI
  0.9600000E+02  0.3809445E-01  0.2219062E+07  0.8807896E+03 -0.3257767E+03  0.3462624E+12 Line 10( 17): nodal depth, y, M, V, p, EI
  0.1020000E+03  0.3413480E-01  0.2220265E+07 -0.1029496E+04 -0.3109852E+03  0.3462621E+12 Line 10( 18): nodal depth, y, M, V, p, EI
  0.1080000E+03  0.3040598E-01  0.2210168E+07 -0.2844158E+04 -0.2939021E+03  0.3462645E+12 Line 10( 19): nodal depth, y, M, V, p, EI
  0.1140000E+03  0.2690695E-01  0.2189388E+07 -0.4550711E+04 -0.2749489E+03  0.3462695E+12 Line 10( 20): nodal depth, y, M, V, p, EI
  0.1200000E+03  0.2363554E-01  0.2158606E+07 -0.6139126E+04 -0.2545226E+03  0.3462765E+12 Line 10( 21): nodal depth, y, M, V, p, EI
  0.1260000E+03  0.2058854E-01  0.2118561E+07 -0.7601677E+04 -0.2329943E+03  0.3462818E+12 Line 10( 22): nodal depth, y, M, V, p, EI
  0.1320000E+03  0.1776179E-01  0.2070029E+07 -0.8932785E+04 -0.2107085E+03  0.3462884E+12 Line 10( 23): nodal depth, y, M, V, p, EI
  0.1380000E+03  0.1515024E-01  0.2013815E+07 -0.1012886E+05 -0.1879828E+03  0.3462966E+12 Line 10( 24): nodal depth, y, M, V, p, EI
  0.1440000E+03  0.1274805E-01  0.1950739E+07 -0.1118813E+05 -0.1651078E+03  0.3463063E+12 Line 10( 25): nodal depth, y, M, V, p, EI
  0.1500000E+03  0.1054863E-01  0.1881628E+07 -0.1211050E+05 -0.1423473E+03  0.3463143E+12 Line 10( 26): nodal depth, y, M, V, p, EI
  0.1560000E+03  0.8544823E-02  0.1807305E+07 -0.1289735E+05 -0.1199384E+03  0.3463234E+12 Line 10( 27): nodal depth, y, M, V, p, EI
  0.1620000E+03  0.6728879E-02  0.1728579E+07 -0.1355145E+05 -0.9809228E+02  0.3463337E+12 Line 10( 28): nodal depth, y, M, V, p, EI
  0.1680000E+03  0.5092614E-02  0.1646241E+07 -0.1407670E+05 -0.7699405E+02  0.3463420E+12 Line 10( 29): nodal depth, y, M, V, p, EI
  0.1740000E+03  0.3627465E-02  0.1561054E+07 -0.1447810E+05 -0.5680387E+02  0.3463515E+12 Line 10( 30): nodal depth, y, M, V, p, EI
  0.1800000E+03  0.2324572E-02  0.1473749E+07 -0.1473166E+05 -0.2771518E+02  0.3463606E+12 Line 10( 31): nodal depth, y, M, V, p, EI
  0.1860000E+03  0.1174859E-02  0.1385378E+07 -0.1488446E+05 -0.2321905E+02  0.3463687E+12 Line 10( 32): nodal depth, y, M, V, p, EI
  0.1920000E+03  0.1691347E-03  0.1296106E+07 -0.1496451E+05 -0.3464321E+01  0.3463779E+12 Line 10( 33): nodal depth, y, M, V, p, EI
  0.1980000E+03 -0.7018814E-03  0.1206648E+07 -0.1493026E+05  0.1488121E+02  0.3463844E+12 Line 10( 34): nodal depth, y, M, V, p, EI
  0.2040000E+03 -0.1447490E-02  0.1117670E+07 -0.1479042E+05  0.3173056E+02  0.3463919E+12 Line 10( 35): nodal depth, y, M, V, p, EI
  0.2100000E+03 -0.2076940E-02  0.1029782E+07 -0.1455416E+05  0.4702252E+02  0.3463983E+12 Line 10( 36): nodal depth, y, M, V, p, EI
  0.2160000E+03 -0.2599368E-02  0.9435386E+06 -0.1423094E+05  0.6071985E+02  0.3464039E+12 Line 10( 37): nodal depth, y, M, V, p, EI
  0.2220000E+03 -0.3023740E-02  0.8594369E+06 -0.1383035E+05  0.7280755E+02  0.3464102E+12 Line 10( 38): nodal depth, y, M, V, p, EI
  0.2280000E+03 -0.3358796E-02  0.7779161E+06 -0.1336206E+05  0.8329085E+02  0.3464139E+12 Line 10( 39): nodal depth, y, M, V, p, EI
  0.2340000E+03 -0.3613009E-02  0.6993574E+06 -0.1283561E+05  0.9219330E+02  0.3464184E+12 Line 10( 40): nodal depth, y, M, V, p, EI
  0.2400000E+03 -0.3794545E-02  0.6240849E+06 -0.1226036E+05  0.9955469E+02  0.3464226E+12 Line 10( 41): nodal depth, y, M, V, p, EI
  0.2460000E+03 -0.3911227E-02  0.5523673E+06 -0.1164541E+05  0.1054291E+03  0.3464252E+12 Line 10( 42): nodal depth, y, M, V, p, EI
  0.2520000E+03 -0.3970507E-02  0.4844192E+06 -0.1099947E+05  0.1098829E+03  0.3464284E+12 Line 10( 43): nodal depth, y, M, V, p, EI
  0.2580000E+03 -0.3979448E-02  0.4204043E+06 -0.1033085E+05  0.1129927E+03  0.3464319E+12 Line 10( 44): nodal depth, y, M, V, p, EI
  0.2640000E+03 -0.3944701E-02  0.3604374E+06 -0.9647339E+04  0.1148435E+03  0.3464336E+12 Line 10( 45): nodal depth, y, M, V, p, EI
  0.2700000E+03 -0.3872500E-02  0.3045881E+06 -0.8956227E+04  0.1155270E+03  0.3464360E+12 Line 10( 46): nodal depth, y, M, V, p, EI
  0.2760000E+03 -0.3768647E-02  0.2528835E+06 -0.8264227E+04  0.1151397E+03  0.3464390E+12 Line 10( 47): nodal depth, y, M, V, p, EI
  0.2820000E+03 -0.3638515E-02  0.2053121E+06 -0.7577464E+04  0.1137812E+03  0.3464420E+12 Line 10( 48): nodal depth, y, M, V, p, EI
  0.2880000E+03 -0.3487050E-02  0.1618272E+06 -0.6901462E+04  0.1115531E+03  0.3464420E+12 Line 10( 49): nodal depth, y, M, V, p, EI
  0.2940000E+03 -0.3318768E-02  0.1223506E+06 -0.6241132E+04  0.1085569E+03  0.3464420E+12 Line 10( 50): nodal depth, y, M, V, p, EI
  0.3000000E+03 -0.3137772E-02  0.8677642E+05 -0.5600780E+04  0.1048937E+03  0.3464420E+12 Line 10( 51): nodal depth, y, M, V, p, EI
  0.3060000E+03 -0.2947759E-02  0.5497432E+05 -0.4984112E+04  0.1006621E+03  0.3464420E+12 Line 10( 52): nodal depth, y, M, V, p, EI
  0.3120000E+03 -0.2752033E-02  0.2679349E+05 -0.4394252E+04  0.9595798E+02  0.3464420E+12 Line 10( 53): nodal depth, y, M, V, p, EI
  0.3180000E+03 -0.2553523E-02  0.2065888E+04 -0.3833759E+04  0.9087317E+02  0.3464420E+12 Line 10( 54): nodal depth, y, M, V, p, EI
  0.3240000E+03 -0.2354799E-02 -0.1939037E+05 -0.3304654E+04  0.8549497E+02  0.3464420E+12 Line 10( 55): nodal depth, y, M, V, p, EI
  0.3300000E+03 -0.2158089E-02 -0.3776791E+05 -0.2808453E+04  0.7990547E+02  0.3464420E+12 Line 10( 56): nodal depth, y, M, V, p, EI
  0.3360000E+03 -0.1965304E-02 -0.5326708E+05 -0.2346193E+04  0.7418110E+02  0.3464420E+12 Line 10( 57): nodal depth, y, M, V, p, EI
  0.3420000E+03 -0.1778054E-02 -0.6609324E+05 -0.1918473E+04  0.6839227E+02  0.3464420E+12 Line 10( 58): nodal depth, y, M, V, p, EI
  0.3480000E+03 -0.1597673E-02 -0.7645419E+05 -0.1525487E+04  0.6260318E+02  0.3464420E+12 Line 10( 59): nodal depth, y, M, V, p, EI
  0.3540000E+03 -0.1425235E-02 -0.8455785E+05 -0.1167062E+04  0.5687159E+02  0.3464420E+12 Line 10( 60): nodal depth, y, M, V, p, EI
  0.3600000E+03 -0.1261585E-02 -0.9061018E+05 -0.8427011E+03  0.5124886E+02  0.3464420E+12 Line 10( 61): nodal depth, y, M, V, p, EI
  0.3660000E+03 -0.1107350E-02 -0.9481331E+05 -0.5516147E+03  0.4577996E+02  0.3464420E+12 Line 10( 62): nodal depth, y, M, V, p, EI
  0.3720000E+03 -0.9629676E-03 -0.9736393E+05 -0.2927641E+03  0.4050357E+02  0.3464420E+12 Line 10( 63): nodal depth, y, M, V, p, EI
  0.3780000E+03 -0.8287025E-03 -0.9845187E+05 -0.6489643E+02  0.3545231E+02  0.3464420E+12 Line 10( 64): nodal depth, y, M, V, p, EI
  0.3840000E+03 -0.7046679E-03 -0.9825893E+05  0.1334192E+03  0.3065291E+02  0.3464420E+12 Line 10( 65): nodal depth, y, M, V, p, EI
  0.3900000E+03 -0.5908437E-03 -0.9695788E+05  0.3037577E+03  0.2612657E+02  0.3464420E+12 Line 10( 66): nodal depth, y, M, V, p, EI
  0.3960000E+03 -0.4870948E-03 -0.9471174E+05  0.4478051E+03  0.2188925E+02  0.3464420E+12 Line 10( 67): nodal depth, y, M, V, p, EI
  0.4020000E+03 -0.3931877E-03 -0.9167316E+05  0.5673290E+03  0.1795203E+02  0.3464420E+12 Line 10( 68): nodal depth, y, M, V, p, EI
  0.4080000E+03 -0.3088067E-03 -0.8798402E+05  0.6641496E+03  0.1432151E+02  0.3464420E+12 Line 10( 69): nodal depth, y, M, V, p, EI
  0.4140000E+03 -0.2335684E-03 -0.8377520E+05  0.7401148E+03  0.1100019E+02  0.3464420E+12 Line 10( 70): nodal depth, y, M, V, p, EI
  0.4200000E+03 -0.1670354E-03 -0.7916644E+05  0.7970760E+03  0.7986890E+01  0.3464420E+12 Line 10( 71): nodal depth, y, M, V, p, EI
  0.4260000E+03 -0.1087290E-03 -0.7426646E+05  0.8368681E+03  0.5277142E+01  0.3464420E+12 Line 10( 72): nodal depth, y, M, V, p, EI
  0.4320000E+03 -0.5813980E-04 -0.6917303E+05  0.8612904E+03  0.2863624E+01  0.3464420E+12 Line 10( 73): nodal depth, y, M, V, p, EI
  0.4380000E+03 -0.1473864E-04 -0.6397327E+05  0.8720909E+03  0.7365398E+00  0.3464420E+12 Line 10( 74): nodal depth, y, M, V, p, EI
  0.4440000E+03  0.2201484E-04 -0.5874401E+05  0.8709525E+03 -0.1115992E+01  0.3464420E+12 Line 10( 75): nodal depth, y, M, V, p, EI
  0.4500000E+03  0.5266402E-04 -0.5355217E+05  0.8594819E+03 -0.2707562E+01  0.3464420E+12 Line 10( 76): nodal depth, y, M, V, p, EI
  0.4560000E+03  0.7774841E-04 -0.4845531E+05  0.8391998E+03 -0.4053123E+01  0.3464420E+12 Line 10( 77): nodal depth, y, M, V, p, EI
  0.4620000E+03  0.9779764E-04 -0.4350208E+05  0.8115345E+03 -0.5168659E+01  0.3464420E+12 Line 10( 78): nodal depth, y, M, V, p, EI
  0.4680000E+03  0.1133264E-03 -0.3873290E+05  0.7778159E+03 -0.6070878E+01  0.3464420E+12 Line 10( 79): nodal depth, y, M, V, p, EI
  0.4740000E+03  0.1248303E-03 -0.3418046E+05  0.7392725E+03 -0.6776929E+01  0.3464420E+12 Line 10( 80): nodal depth, y, M, V, p, EI
  0.4800000E+03  0.1327824E-03 -0.2987039E+05  0.6970292E+03 -0.7304150E+01  0.3464420E+12 Line 10( 81): nodal depth, y, M, V, p, EI
  0.4860000E+03  0.1376306E-03 -0.2582187E+05  0.6521073E+03 -0.7669835E+01  0.3464420E+12 Line 10( 82): nodal depth, y, M, V, p, EI
  0.4920000E+03  0.1397955E-03 -0.2204826E+05  0.6054247E+03 -0.7891034E+01  0.3464420E+12 Line 10( 83): nodal depth, y, M, V, p, EI
  0.4980000E+03  0.1396693E-03 -0.1855769E+05  0.5577984E+03 -0.7984373E+01  0.3464420E+12 Line 10( 84): nodal depth, y, M, V, p, EI
  0.5040000E+03  0.1376147E-03 -0.1535369E+05  0.5099476E+03 -0.7965904E+01  0.3464420E+12 Line 10( 85): nodal depth, y, M, V, p, EI
  0.5100000E+03  0.1339647E-03 -0.1243575E+05  0.4624969E+03 -0.7850979E+01  0.3464420E+12 Line 10( 86): nodal depth, y, M, V, p, EI
  0.5160000E+03  0.1290224E-03 -0.9799864E+04  0.4159816E+03 -0.7654141E+01  0.3464420E+12 Line 10( 87): nodal depth, y, M, V, p, EI
  0.5220000E+03  0.1230617E-03 -0.7439066E+04  0.3708520E+03 -0.7389048E+01  0.3464420E+12 Line 10( 88): nodal depth, y, M, V, p, EI
  0.5280000E+03  0.1163281E-03 -0.5343927E+04  0.3274796E+03 -0.7068411E+01  0.3464420E+12 Line 10( 89): nodal depth, y, M, V, p, EI
  0.5340000E+03  0.1090391E-03 -0.3503001E+04  0.2861626E+03 -0.6703945E+01  0.3464420E+12 Line 10( 90): nodal depth, y, M, V, p, EI
  0.5400000E+03  0.1013862E-03 -0.1903252E+04  0.2471317E+03 -0.6306351E+01  0.3464420E+12 Line 10( 91): nodal depth, y, M, V, p, EI
  0.5460000E+03  0.9353545E-04 -0.5304435E+03  0.2105567E+03 -0.5885304E+01  0.3464420E+12 Line 10( 92): nodal depth, y, M, V, p, EI
  0.5520000E+03  0.8562959E-04  0.6305190E+03  0.1765525E+03 -0.5449455E+01  0.3464420E+12 Line 10( 93): nodal depth, y, M, V, p, EI
  0.5580000E+03  0.7778926E-04  0.1595272E+04  0.1451847E+03 -0.5006450E+01  0.3464420E+12 Line 10( 94): nodal depth, y, M, V, p, EI
  0.5640000E+03  0.7011469E-04  0.2379718E+04  0.1164765E+03 -0.4562954E+01  0.3464420E+12 Line 10( 95): nodal depth, y, M, V, p, EI
  0.5700000E+03  0.6268741E-04  0.2999786E+04  0.9041359E+02 -0.4124689E+01  0.3464420E+12 Line 10( 96): nodal depth, y, M, V, p, EI
  0.5760000E+03  0.5557185E-04  0.3471225E+04  0.6695010E+02 -0.3696473E+01  0.3464420E+12 Line 10( 97): nodal depth, y, M, V, p, EI
  0.5820000E+03  0.4881699E-04  0.3809429E+04  0.4601386E+02 -0.3282274E+01  0.3464420E+12 Line 10( 98): nodal depth, y, M, V, p, EI
  0.5880000E+03  0.4245799E-04  0.4029292E+04  0.2751127E+02 -0.2885258E+01  0.3464420E+12 Line 10( 99): nodal depth, y, M, V, p, EI
  0.5940000E+03  0.3651768E-04  0.4145099E+04  0.1133195E+02 -0.2507847E+01  0.3464420E+12 Line 10(100): nodal depth, y, M, V, p, EI
  0.6000000E+03  0.3100811E-04  0.4170428E+04 -0.2646935E+01 -0.2151782E+01  0.3464420E+12 Line 10(101): nodal depth, y, M, V, p, EI
  0.6060000E+03  0.2593190E-04  0.4118099E+04 -0.1455680E+02 -0.1818175E+01  0.3464420E+12 Line 10(102): nodal depth, y, M, V, p, EI
  0.6120000E+03  0.2128361E-04  0.4000123E+04 -0.2453406E+02 -0.1507577E+01  0.3464420E+12 Line 10(103): nodal depth, y, M, V, p, EI
  0.6180000E+03  0.1705099E-04  0.3827687E+04 -0.3271689E+02 -0.1220033E+01  0.3464420E+12 Line 10(104): nodal depth, y, M, V, p, EI
  0.6240000E+03  0.1321612E-04  0.3611150E+04 -0.3924243E+02 -0.9551467E+00  0.3464420E+12 Line 10(105): nodal depth, y, M, V, p, EI
  0.6300000E+03  0.9756502E-05  0.3360060E+04 -0.4424427E+02 -0.7121329E+00  0.3464420E+12 Line 10(106): nodal depth, y, M, V, p, EI
  0.6360000E+03  0.6646036E-05  0.3083176E+04 -0.4785030E+02 -0.4898785E+00  0.3464420E+12 Line 10(107): nodal depth, y, M, V, p, EI
  0.6420000E+03  0.3855952E-05  0.2788512E+04 -0.5018092E+02 -0.2869953E+00  0.3464420E+12 Line 10(108): nodal depth, y, M, V, p, EI
  0.6480000E+03  0.1355633E-05  0.2483385E+04 -0.5134753E+02 -0.1018737E+00  0.3464420E+12 Line 10(109): nodal depth, y, M, V, p, EI
  0.6540000E+03 -0.8866291E-06  0.2174475E+04 -0.5145135E+02  0.6726655E-01  0.3464420E+12 Line 10(110): nodal depth, y, M, V, p, EI
  0.6600000E+03 -0.2902934E-05  0.1867886E+04 -0.5058257E+02  0.2223271E+00  0.3464420E+12 Line 10(111): nodal depth, y, M, V, p, EI
  0.6660000E+03 -0.4725140E-05  0.1569212E+04 -0.4881974E+02  0.3652832E+00  0.3464420E+12 Line 10(112): nodal depth, y, M, V, p, EI
  0.6720000E+03 -0.6384284E-05  0.1283615E+04 -0.4622948E+02  0.4981376E+00  0.3464420E+12 Line 10(113): nodal depth, y, M, V, p, EI
  0.6780000E+03 -0.7910043E-05  0.1015891E+04 -0.4286644E+02  0.6228755E+00  0.3464420E+12 Line 10(114): nodal depth, y, M, V, p, EI
  0.6840000E+03 -0.9330237E-05  0.7705437E+03 -0.3877355E+02  0.7414197E+00  0.3464420E+12 Line 10(115): nodal depth, y, M, V, p, EI
  0.6900000E+03 -0.1067036E-04  0.5518510E+03 -0.3398253E+02  0.8555866E+00  0.3464420E+12 Line 10(116): nodal depth, y, M, V, p, EI
  0.6960000E+03 -0.1195314E-04  0.3639336E+03 -0.2851465E+02  0.9670420E+00  0.3464420E+12 Line 10(117): nodal depth, y, M, V, p, EI
  0.7020000E+03 -0.1319810E-04  0.2108128E+03 -0.2238175E+02  0.1077256E+01  0.3464420E+12 Line 10(118): nodal depth, y, M, V, p, EI
  0.7080000E+03 -0.1442116E-04  0.9646323E+02 -0.1558761E+02  0.1187457E+01  0.3464420E+12 Line 10(119): nodal depth, y, M, V, p, EI
  0.7140000E+03 -0.1563419E-04  0.2485766E+02 -0.8129483E+01  0.1298585E+01  0.3464420E+12 Line 10(120): nodal depth, y, M, V, p, EI
  0.7200000E+03 -0.1684464E-04  0.0000000E+00  0.0000000E+00  0.1411242E+01  0.3464420E+12 Line 10(121): nodal depth, y, M, V, p, EI
    0                                                                           Line 11: Num. points on Ytop vs. Length curve for LRFD load case 4
  0.2125000E+05  0.8666274E-01  0.1384873E+07  0.2125000E+05 -0.7027962E-03     Line 13: TopV(lbs), TopY(in), Mmax(in-lbs), Vmax(lbs), Rotation(rad)
  0.6850000E+05  0.7131133E+00  0.6540724E+07  0.6850000E+05 -0.7697135E-02     Line 13: TopV(lbs), TopY(in), Mmax(in-lbs), Vmax(lbs), Rotation(rad)
  0.3525000E+05  0.1720425E+00  0.2931968E+07  0.3525000E+05 -0.1517660E-02     Line 13: TopV(lbs), TopY(in), Mmax(in-lbs), Vmax(lbs), Rotation(rad)
  0.2700000E+05  0.1287997E+00  0.2220265E+07  0.2700000E+05 -0.1132991E-02     Line 13: TopV(lbs), TopY(in), Mmax(in-lbs), Vmax(lbs), Rotation(rad)
